// How a turn of the mouse wheel over the preview page moves through the sheet: it scrolls
// within the page while there is more of it to see in that direction, and turns the page at
// the page's end (a sheet shown whole turns at once).
#pragma once

enum class WheelPagingStep { ScrollUp, ScrollDown, PriorPage, NextPage };

// currentPage counts from 1; awayFromUser is a turn of the wheel away from the user; atTop and
// atBottom tell whether the view shows the top and the bottom edge of the current page.
WheelPagingStep WheelPagingFor(int pageCount, int currentPage, bool awayFromUser, bool atTop,
                               bool atBottom);
