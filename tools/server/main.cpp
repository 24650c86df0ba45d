/*
 * Serves a folder from the command line and prints the status and target of each request, while
 * the main thread sleeps until a signal comes.
 */
#include "platform/Error.h"
#include "project/Folders.h"
#include "server/SampleServer.h"

#include <CLI/CLI.hpp>
#include <unistd.h>

#include <iostream>

int main(int argc, char** argv) {
    // Set before the option is added, because `capture_default_str` records the value it finds
    // then for the help text.
    std::string folder = project::contentFolder() + "/server";
    int port = 0;

    CLI::App app("Serves the packed samples on the loopback address until it is interrupted.");
    app.add_option("folder", folder, "The tree to serve")->check(CLI::ExistingDirectory)->capture_default_str();
    app.add_option("--port", port, "The port; any free one by default")->check(CLI::Range(0, 65535));
    CLI11_PARSE(app, argc, argv);

    try {
        server::SampleServer server(folder, port);
        server.setHandler([](const std::string& target, const server::Reply& reply) {
            // `std::endl` flushes, so each request shows at once even when the output goes to a
            // pipe.
            std::cout << reply.status << ' ' << target << std::endl;
        });
        std::cout << "Serving " << folder << " at " << server.url() << std::endl;
        ::pause();
    } catch (const platform::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
