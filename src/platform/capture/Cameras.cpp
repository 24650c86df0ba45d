/*
 * Films from V4L2 cameras and turns their YUYV frames into RGBA pictures. `devices` opens each
 * device file briefly to see what it offers, while `open` starts a feed whose own thread opens the
 * device, streams from it and converts the frames. That thread and the caller meet in a slot for
 * the newest picture and a failure text, both under one mutex, so a slow caller misses pictures
 * instead of letting them pile up. An error on the thread ends the filming and reaches the caller
 * through `take`.
 */
#include "platform/capture/Cameras.h"

#include "platform/Error.h"
#include "platform/Log.h"

#include <fcntl.h>
#include <linux/videodev2.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr int kMostDevices = 64;
constexpr std::uint32_t kBuffers = 3;
// Bounds how long the filming thread sits in one wait before it looks at its stop token again, and
// so how long the destruction of a running feed is held up by that wait.
constexpr int kWaitMilliseconds = 50;
constexpr v4l2_buf_type kCapture = V4L2_BUF_TYPE_VIDEO_CAPTURE;

[[noreturn]] void fail() {
    throw Error("playing without the camera: " + std::generic_category().message(errno));
}

/// An open device file. Closing it stops the camera.
class Device {
public:
    explicit Device(const std::string& path) : file_(::open(path.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC)) {
        if (file_ < 0) {
            fail();
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        for (const std::span<std::uint8_t> buffer : buffers_) {
            munmap(buffer.data(), buffer.size());
        }
        close(file_);
    }

    bool givesYuyv() const {
        for (v4l2_fmtdesc offered{.type = kCapture}; ask(VIDIOC_ENUM_FMT, &offered); ++offered.index) {
            if (offered.pixelformat == V4L2_PIX_FMT_YUYV) {
                return true;
            }
        }
        return false;
    }

    /// A webcam does not say which way it looks.
    bool facesUser() const {
        v4l2_control orientation{.id = V4L2_CID_CAMERA_ORIENTATION};
        // A device without this control counts as facing the user, as does one that reports itself
        // as front-facing or external.
        return !ask(VIDIOC_G_CTRL, &orientation) || orientation.value != V4L2_CAMERA_ORIENTATION_BACK;
    }

    void start(PixelSize wanted) {
        v4l2_format format{.type = kCapture};
        format.fmt.pix.width = static_cast<std::uint32_t>(wanted.width);
        format.fmt.pix.height = static_cast<std::uint32_t>(wanted.height);
        format.fmt.pix.pixelformat = V4L2_PIX_FMT_YUYV;
        // The driver may change the size and writes back what it chose, so size and stride are
        // read from `format` afterwards, not from `wanted`.
        demand(VIDIOC_S_FMT, &format);
        size_ = {static_cast<int>(format.fmt.pix.width), static_cast<int>(format.fmt.pix.height)};
        stride_ = format.fmt.pix.bytesperline;

        v4l2_requestbuffers granted{.count = kBuffers, .type = kCapture, .memory = V4L2_MEMORY_MMAP};
        demand(VIDIOC_REQBUFS, &granted);
        // The driver may grant another number than `kBuffers`. The buffers are mapped and queued
        // before streaming starts, so that the first frames have somewhere to go.
        for (std::uint32_t index = 0; index < granted.count; ++index) {
            addBuffer(index);
        }
        v4l2_buf_type type = kCapture;
        demand(VIDIOC_STREAMON, &type);
    }

    /// Empty when none comes within a short wait.
    Picture nextPicture() {
        pollfd awaited{.fd = file_, .events = POLLIN};
        poll(&awaited, 1, kWaitMilliseconds);
        v4l2_buffer filled{.type = kCapture, .memory = V4L2_MEMORY_MMAP};
        // The file is non-blocking, so without a filled buffer this fails at once with EAGAIN,
        // which is the ordinary case after a timeout and not an error.
        if (!ask(VIDIOC_DQBUF, &filled)) {
            if (errno != EAGAIN) {
                fail();
            }
            return {};
        }
        const std::span<std::uint8_t> buffer = buffers_.at(filled.index);
        Picture picture =
            fromYuyv(buffer.first(std::min<std::size_t>(filled.bytesused, buffer.size())), size_, stride_);
        // The buffer goes back only after the conversion has copied its pixels, since the driver
        // is then free to overwrite it.
        demand(VIDIOC_QBUF, &filled);
        return picture;
    }

private:
    bool ask(unsigned long request, void* argument) const {
        return TEMP_FAILURE_RETRY(ioctl(file_, request, argument)) == 0;
    }

    void demand(unsigned long request, void* argument) const {
        if (!ask(request, argument)) {
            fail();
        }
    }

    void addBuffer(std::uint32_t index) {
        v4l2_buffer buffer{.index = index, .type = kCapture, .memory = V4L2_MEMORY_MMAP};
        demand(VIDIOC_QUERYBUF, &buffer);
        void* memory = mmap(nullptr, buffer.length, PROT_READ | PROT_WRITE, MAP_SHARED, file_, buffer.m.offset);
        if (memory == MAP_FAILED) {
            fail();
        }
        // Recorded before the next call, which may throw, so that the destructor unmaps the memory
        // in that case too.
        buffers_.emplace_back(static_cast<std::uint8_t*>(memory), buffer.length);
        demand(VIDIOC_QBUF, &buffer);
    }

    int file_;
    PixelSize size_;
    std::size_t stride_ = 0;
    std::vector<std::span<std::uint8_t>> buffers_;
};

/// A camera takes most of a second to wake, so it has a thread to itself.
class BackgroundFeed final : public CameraFeed {
public:
    // The thread gets its own copy of `path`, since it goes on after the constructor has returned.
    BackgroundFeed(const std::string& path, PixelSize wanted)
        : worker_([this, path, wanted](const std::stop_token& stop) { film(path, wanted, stop); }) {}

    std::optional<Picture> take() override {
        const std::lock_guard lock(mutex_);
        if (!failure_.empty()) {
            log::write(log::Level::Warning, std::exchange(failure_, {}));
        }
        return std::exchange(newest_, std::nullopt);
    }

private:
    void film(const std::string& path, PixelSize wanted, const std::stop_token& stop) {
        try {
            Device device(path);
            device.start(wanted);
            while (!stop.stop_requested()) {
                if (Picture picture = device.nextPicture(); !picture.pixels.empty()) {
                    const std::lock_guard lock(mutex_);
                    newest_ = std::move(picture);
                }
            }
        } catch (const std::exception& failure) {
            const std::lock_guard lock(mutex_);
            failure_ = failure.what();
            // Replaces a picture that was not yet taken by an empty one, which tells the caller
            // that no more will come.
            newest_.emplace();
        }
    }

    std::mutex mutex_;
    std::optional<Picture> newest_;
    std::string failure_; ///< Until the caller's thread has logged it.
    // Declared last, so that the thread starts when the members it uses exist, and is stopped and
    // joined before they are destroyed.
    std::jthread worker_;
};

class LinuxCameras final : public Cameras {
    std::vector<CameraDevice> devices() override {
        std::vector<CameraDevice> found;
        for (int number = 0; number < kMostDevices; ++number) {
            const std::string path = "/dev/video" + std::to_string(number);
            try {
                if (const Device device(path); device.givesYuyv()) {
                    found.push_back({path, device.facesUser()});
                }
            } catch (const Error&) {
                // Most numbers are not in use.
            }
        }
        return found;
    }

    std::unique_ptr<CameraFeed> open(const std::string& device, PixelSize wanted) override {
        return std::make_unique<BackgroundFeed>(device, wanted);
    }
};

/// BT.601 with video levels, in 256ths.
Rgba colourOf(int luma, int blueness, int redness) {
    // The 128 is half of 256, so the division rounds to the nearest level. Without colour, luma 16
    // gives 128 / 256 = 0 and luma 235 gives 65390 / 256 = 255.
    const int grey = 298 * (luma - 16) + 128;
    const int u = blueness - 128;
    const int v = redness - 128;
    const auto level = [](int value) { return static_cast<std::uint8_t>(std::clamp(value / 256, 0, 255)); };
    return {level(grey + 409 * v), level(grey - 100 * u - 208 * v), level(grey + 516 * u), 255};
}

} // namespace

std::unique_ptr<Cameras> openCameras() {
    return std::make_unique<LinuxCameras>();
}

Picture fromYuyv(std::span<const std::uint8_t> bytes, PixelSize size, std::size_t stride) {
    // Four bytes hold two pixels, so an odd width is refused. Rows may be padded: 640 by 480 needs
    // a stride of at least 1280, and at that stride 614400 bytes.
    if (size.width % 2 != 0 || stride < 2 * static_cast<std::size_t>(size.width) ||
        bytes.size() < stride * static_cast<std::size_t>(size.height)) {
        return {};
    }
    Picture picture(size);
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* pair = bytes.data() + stride * static_cast<std::size_t>(y);
        for (int x = 0; x < size.width; x += 2, pair += 4) {
            // The bytes run luma, blueness, luma, redness, so the two pixels of a pair differ only
            // in luma.
            picture.at(x, y) = colourOf(pair[0], pair[1], pair[3]);
            picture.at(x + 1, y) = colourOf(pair[2], pair[1], pair[3]);
        }
    }
    return picture;
}

} // namespace platform
