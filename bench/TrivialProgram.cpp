// The baseline of the start-up benchmark: a C++ program that starts, writes nothing and ends.
#include <iostream>

int main() {
    std::cout.flush();
    return 0;
}
