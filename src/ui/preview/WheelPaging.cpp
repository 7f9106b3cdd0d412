/*
 * Chooses a wheel step: a page turn only at the page's edge with a page beyond it, otherwise a
 * scroll.
 */
#include "WheelPaging.h"

WheelPagingStep WheelPagingFor(int pageCount, int currentPage, bool awayFromUser, bool atTop,
                               bool atBottom) {
    if (awayFromUser)
        return atTop && currentPage > 1 ? WheelPagingStep::PriorPage : WheelPagingStep::ScrollUp;
    return atBottom && currentPage < pageCount ? WheelPagingStep::NextPage
                                               : WheelPagingStep::ScrollDown;
}
