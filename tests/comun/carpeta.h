// carpeta.h -- a temporary folder of a test's own, removed with all it holds when it goes

#ifndef VORMA_CARPETA_H
#define VORMA_CARPETA_H

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class CarpetaTemporal {
  public:
    // The folder is made private to its owner, as a login session's runtime folder is.
    explicit CarpetaTemporal(const std::string& prefijo) {
        std::string plantilla =
            (std::filesystem::temp_directory_path() / (prefijo + "-XXXXXX")).string();
        if (mkdtemp(plantilla.data()))
            ruta = plantilla;
    }
    ~CarpetaTemporal() {
        std::error_code error; // a folder already gone is no failure of the test
        if (!ruta.empty())
            std::filesystem::remove_all(ruta, error);
    }
    CarpetaTemporal(const CarpetaTemporal&) = delete;
    CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

    // Empty where the folder could not be made.
    const std::string& Ruta() const {
        return ruta;
    }
    std::string operator/(const std::string& nombre) const {
        return ruta + "/" + nombre;
    }

  private:
    std::string ruta;
};

#endif
