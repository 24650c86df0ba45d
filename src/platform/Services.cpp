#include "platform/Services.h"

namespace platform {
namespace {

std::unique_ptr<Files> filesAt(const std::string& folder) {
    return folder.empty() ? memoryFiles() : openFolder(folder);
}

/// All that has no screen, but the fonts.
Services servicesWithoutFonts(const ServiceSettings& settings) {
    Services services = silentServices();
    services.display = openOffscreenDisplay(settings.display);
    services.packaged = filesAt(settings.packagedFolder);
    services.storage = filesAt(settings.storageFolder);
    removeUnfinishedFiles(settings.storageFolder);
    services.http = openHttp(settings.http);
    services.webSockets = openWebSockets();
    services.codecs = openCodecs();
    services.speech = openSpeech();
    return services;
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
    Services services = servicesWithoutFonts(settings);
    services.regularFont = standardFont(FontWeight::Regular);
    services.boldFont = standardFont(FontWeight::Bold);
    return services;
}

Services desktopServices(const ServiceSettings& settings) {
    // Nothing runs beside the window as it opens: once a second thread has started, every character that the C
    // library reads takes a lock, and opening the window reads the keyboard's compose table a character at a time,
    // which then costs more than the fonts, which are mapped, take to read.
    Services services = servicesWithoutFonts(settings);
    services.display = openWindow(settings.display);
    services.input = openWindowInput();
    services.audio = openAudioOutput();
    services.microphones = openMicrophones();
    services.cameras = openCameras();
    services.regularFont = standardFont(FontWeight::Regular);
    services.boldFont = standardFont(FontWeight::Bold);
    return services;
}

} // namespace platform
