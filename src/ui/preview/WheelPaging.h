// How a turn of the mouse wheel over the preview page moves through the sheet: it turns the
// pages, except on the last page (or a sheet of one page), where it scrolls within the page.
#pragma once

enum class WheelPagingStep { ScrollUp, ScrollDown, PriorPage, NextPage };

// currentPage counts from 1; awayFromUser is a turn of the wheel away from the user.
WheelPagingStep WheelPagingFor(int pageCount, int currentPage, bool awayFromUser);
