#include "platform/Services.h"

namespace platform {
namespace {

std::unique_ptr<Files> filesAt(const std::string& folder) {
    return folder.empty() ? memoryFiles() : openFolder(folder);
}

} // namespace

Services silentServices() {
    return {.display = silentDisplay(),
            .input = std::make_shared<QueuedInput>(),
            .audio = silentAudioOutput(),
            .packaged = memoryFiles(),
            .storage = memoryFiles(),
            .http = silentHttp(),
            .webSockets = silentWebSockets(),
            .codecs = silentCodecs(),
            .microphones = silentMicrophones(),
            .cameras = silentCameras(),
            .speech = silentSpeech(),
            .regularFont = silentFont(),
            .boldFont = silentFont()};
}

Services headlessServices(const ServiceSettings& settings) {
    Services services = silentServices();
    services.display = openOffscreenDisplay(settings.display);
    services.packaged = filesAt(settings.packagedFolder);
    services.storage = filesAt(settings.storageFolder);
    removeUnfinishedFiles(settings.storageFolder);
    services.http = openHttp(settings.http);
    services.webSockets = openWebSockets();
    services.codecs = openCodecs();
    services.speech = openSpeech();
    services.regularFont = standardFont(FontWeight::Regular);
    services.boldFont = standardFont(FontWeight::Bold);
    return services;
}

Services desktopServices(const ServiceSettings& settings) {
    Services services = headlessServices(settings);
    services.display = openWindow(settings.display);
    services.input = openWindowInput();
    services.audio = openAudioOutput();
    services.microphones = openMicrophones();
    services.cameras = openCameras();
    return services;
}

} // namespace platform
