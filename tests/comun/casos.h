// casos.h -- what the tables of cases share: their names, and skipping what this machine lacks

#ifndef VORMA_CASOS_H
#define VORMA_CASOS_H

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

// A case's name from its table's nombre field; a character a test name cannot hold becomes '_'.
struct NombreDelCaso {
    template <class Caso> std::string operator()(const ::testing::TestParamInfo<Caso>& info) const {
        std::string nombre = info.param.nombre;
        for (char& c : nombre)
            if (!isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return nombre;
    }
};

// A case this machine lacks a server or a library for is skipped, saying which. The test
// command installs every one and sets VORMA_TODO_INSTALADO: there a case never passes by being
// skipped, and what is missing fails it instead.
inline void SaltarPorFalta(const std::string& falta) {
    if (getenv("VORMA_TODO_INSTALADO"))
        FAIL() << falta << ", where the test command installs everything a case needs";
    GTEST_SKIP() << falta;
}

// A case for each SDL build or place the game is played in, skipped, saying why, where this
// machine lacks it; Falta names what is missing for each kind of place.
template <class Parametro> class EnCadaLugar : public ::testing::TestWithParam<Parametro> {
  protected:
    void SetUp() override {
        if (const std::string falta = Falta(this->GetParam()); !falta.empty())
            SaltarPorFalta(falta);
    }
};

#endif
