// drevar-calc: one box calculation without the window.
#include <cstdio>

int main() {
    std::puts("usage: drevar-calc --type BID [--db PATH] [--set Field=Value]... [--json] "
              "[--blob-in FILE] [--blob-out FILE]");
    return 1;
}
