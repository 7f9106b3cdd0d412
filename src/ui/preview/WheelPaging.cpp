#include "WheelPaging.h"

WheelPagingStep WheelPagingFor(int pageCount, int currentPage, bool awayFromUser) {
    if (pageCount <= 1 || currentPage >= pageCount)
        return awayFromUser ? WheelPagingStep::ScrollUp : WheelPagingStep::ScrollDown;
    return awayFromUser ? WheelPagingStep::PriorPage : WheelPagingStep::NextPage;
}
