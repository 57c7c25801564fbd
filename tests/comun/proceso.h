// proceso.h -- runs the built game as a child process, with its output caught in files

#ifndef VORMA_PROCESO_H
#define VORMA_PROCESO_H

#include "carpeta.h"
#include "espera.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// The file from the given byte on.
inline std::string LeerArchivo(const std::string& ruta, std::streamoff desde = 0) {
    std::ifstream f(ruta, std::ios::binary);
    f.seekg(desde);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

// A child with its own environment, its standard input closed and its two output streams in
// files of its own.
class Proceso {
  public:
    Proceso(const std::vector<std::string>& argumentos,
            const std::map<std::string, std::string>& entorno) {
        std::map<std::string, std::string> todo;
        for (char** e = environ; *e; e++) {
            std::string par = *e;
            const size_t igual = par.find('=');
            todo[par.substr(0, igual)] = par.substr(igual + 1);
        }
        for (auto& [clave, valor] : entorno) {
            if (valor.empty())
                todo.erase(clave);
            else
                todo[clave] = valor;
        }
        std::vector<std::string> pares;
        for (auto& [clave, valor] : todo)
            pares.push_back(clave + "=" + valor);
        std::vector<char*> env, argv;
        for (auto& p : pares)
            env.push_back(p.data());
        env.push_back(nullptr);
        std::vector<std::string> args = argumentos;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t acciones;
        posix_spawn_file_actions_init(&acciones);
        posix_spawn_file_actions_addopen(&acciones, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&acciones, 1, (carpeta / "escrito").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&acciones, 2, (carpeta / "errores").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (posix_spawnp(&pid, argv[0], &acciones, nullptr, argv.data(), env.data()) != 0)
            pid = -1;
        posix_spawn_file_actions_destroy(&acciones);
    }

    // A child still running is asked to end, so that Xvfb can take its lock and socket away
    // with it; Esperar kills it if it will not.
    ~Proceso() {
        if (Vivo()) {
            kill(pid, SIGTERM);
            Esperar(3000);
        }
    }

    Proceso(const Proceso&) = delete;
    Proceso& operator=(const Proceso&) = delete;

    bool Vivo() {
        return pid > 0 && estado < 0 && waitpid(pid, &estado, WNOHANG) == 0;
    }

    // The exit status, or -1 when it has not ended in time (it is then killed) or died by a
    // signal.
    int Esperar(int milisegundos) {
        if (!EsperarHasta([&] { return !Vivo(); }, milisegundos, 5)) {
            kill(pid, SIGKILL);
            waitpid(pid, &estado, 0);
            return -1;
        }
        return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
    }

    std::string Escrito() const {
        return LeerArchivo(carpeta / "escrito");
    }
    std::string Errores(std::streamoff desde = 0) const {
        return LeerArchivo(carpeta / "errores", desde);
    }
    pid_t Pid() const {
        return pid;
    }

  private:
    CarpetaTemporal carpeta{"vorma-prueba"};
    pid_t pid = -1;
    int estado = -1;
};

#endif
