// vista.cpp -- counting and finding cells in a look at the board, and following the head

#include "vista.h"

int Vista::Contar(char clase) const {
    int n = 0;
    for (const std::string& f : filas)
        for (char c : f)
            n += c == clase;
    return n;
}

std::vector<std::pair<int, int>> Vista::Donde(char clase) const {
    std::vector<std::pair<int, int>> celdas;
    for (int f = 0; f < static_cast<int>(filas.size()); f++)
        for (int c = 0; c < static_cast<int>(filas[f].size()); c++)
            if (filas[f][c] == clase)
                celdas.emplace_back(c, f);
    return celdas;
}

std::string Vista::Texto() const {
    std::string t = "\n";
    for (const std::string& f : filas)
        t += f + "\n";
    return t;
}

std::pair<int, int> SeguirCabeza(const Vista& anterior, const Vista& v,
                                 std::pair<int, int> cabeza) {
    const auto blancas = v.Donde('b');
    if (blancas.size() == 1)
        return blancas[0];
    // Only a look of the same board can be compared cell by cell.
    if (anterior.filas.size() == v.filas.size())
        for (auto c : blancas)
            if (anterior.filas[c.second][c.first] != 'b')
                cabeza = c;
    return cabeza;
}
