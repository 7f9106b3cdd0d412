// The Древар program: start-up decisions, the database, then the window.
#include <cstdio>

int main() {
    std::puts("Древар");
    return 0;
}
