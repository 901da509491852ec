#include <iostream>

int main() {
    std::cerr << "glimmerfold-backend: not built yet\n";
    return 1;
}
