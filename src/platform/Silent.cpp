/*
 * Implements the display, sound, font and HTTP interfaces without touching a screen, a sound
 * device or a network. The display and its textures remember only their sizes, the font measures
 * by fixed numbers, and sound is dropped as it is queued. An HTTP request first waits and then
 * turns to failed at the next `poll`, so callers still go through asking, polling and reading the
 * response. `QueuedInput` is a plain first-in, first-out queue of events.
 */
#include "platform/Display.h"
#include "platform/Font.h"
#include "platform/Http.h"
#include "platform/Input.h"
#include "platform/sound/AudioOutput.h"

#include <algorithm>
#include <vector>

namespace platform {
namespace {

class SilentTexture final : public Texture {
public:
    explicit SilentTexture(PixelSize size) : size_(size) {}

    PixelSize size() const override { return size_; }
    void update(const Picture&, int, int) override {}

private:
    PixelSize size_;
};

class SilentDisplay final : public Display {
public:
    explicit SilentDisplay(PixelSize size) : size_(size) {}

    PixelSize size() const override { return size_; }
    void resize(PixelSize size) override { size_ = size; }

    std::unique_ptr<Texture> createTexture(const Picture& picture) override { return createTarget(picture.size); }
    std::unique_ptr<Texture> createBlankTexture(PixelSize size) override { return createTarget(size); }
    // The other two creators end here, so a texture has the right size whichever way it was made,
    // but the picture's pixels are not kept.
    std::unique_ptr<Texture> createTarget(PixelSize size) override { return std::make_unique<SilentTexture>(size); }

    void setTarget(Texture*) override {}
    void setClip(std::optional<PixelRect>) override {}
    void clear(Rgba) override {}
    void draw(const Texture*, std::span<const Vertex>, std::span<const int>, Blend) override {}
    Picture readPixels() override { return Picture(size_); }
    void present() override {}

private:
    PixelSize size_;
};

class SilentAudioOutput final : public AudioOutput {
public:
    bool audible() const override { return false; }
    void queue(std::span<const float>) override {}
    // Nothing builds up, so a caller that waits for the queue to drain goes on at once.
    int queuedFrames() const override { return 0; }
    void discardQueued() override {}
};

class SilentFont final : public Font {
public:
    FontMetrics metrics() override { return {.ascent = 1, .descent = 0.25F, .capHeight = 0.75F}; }
    bool has(char32_t) override { return true; }
    // Each character is equally wide and kerning is zero, so a text of four characters measures 4
    // * 0.5 = 2.
    float advance(char32_t) override { return 0.5F; }
    float kerning(char32_t, char32_t) override { return 0; }
    Glyph rasterize(char32_t, int, int) override { return {}; }
};

class SilentHttp final : public Http {
public:
    std::unique_ptr<HttpRequest> get(std::string_view) override {
        auto request = std::make_unique<Request>();
        // Only a weak reference is kept, so a request that its owner drops before the next `poll`
        // takes its response with it.
        waiting_.push_back(request->shared);
        return request;
    }

    void poll() override {
        for (const auto& waiting : waiting_) {
            if (const auto response = waiting.lock()) {
                *response = {.state = HttpResponse::State::Failed, .error = "there is no network"};
            }
        }
        waiting_.clear();
    }

    int requestsUnderWay() const override {
        return static_cast<int>(std::ranges::count_if(waiting_, [](const auto& each) { return !each.expired(); }));
    }

    void waitForActivity(double) override {}

private:
    struct Request final : HttpRequest {
        HttpResponse& response() override { return *shared; }

        std::shared_ptr<HttpResponse> shared = std::make_shared<HttpResponse>();
    };

    std::vector<std::weak_ptr<HttpResponse>> waiting_;
};

} // namespace

std::unique_ptr<Display> silentDisplay(PixelSize size) {
    return std::make_unique<SilentDisplay>(size);
}

std::unique_ptr<AudioOutput> silentAudioOutput() {
    return std::make_unique<SilentAudioOutput>();
}

std::unique_ptr<Font> silentFont() {
    return std::make_unique<SilentFont>();
}

std::unique_ptr<Http> silentHttp() {
    return std::make_unique<SilentHttp>();
}

void QueuedInput::push(InputEvent event) {
    events_.push_back(std::move(event));
}

std::optional<InputEvent> QueuedInput::poll() {
    if (events_.empty()) {
        return std::nullopt;
    }
    // The event is moved out first, since `pop_front` destroys the element that `front` refers to.
    InputEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

} // namespace platform
