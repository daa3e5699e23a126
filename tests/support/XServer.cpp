#include "support/XServer.h"

#include <QByteArray>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

constexpr int kShade = 16;

struct ImageEnd {
    // A macro of Xlib's, not a function.
    void operator()(XImage *image) const { XDestroyImage(image); }
};

using Connection = std::unique_ptr<Display, int (*)(Display *)>;

Connection openDisplay()
{
    const QByteArray name = qgetenv("DISPLAY");
    return {XOpenDisplay(name.constData()), XCloseDisplay};
}

} // namespace

QImage screenPixels()
{
    const Connection display = openDisplay();
    if (!display)
        return {};
    const Window root = DefaultRootWindow(display.get());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display.get(), root, &attributes))
        return {};
    const std::unique_ptr<XImage, ImageEnd> image(
        XGetImage(display.get(), root, 0, 0, unsigned(attributes.width),
                  unsigned(attributes.height), AllPlanes, ZPixmap));
    if (!image)
        return {};
    QImage pixels(attributes.width, attributes.height, QImage::Format_RGB32);
    for (int y = 0; y < attributes.height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(pixels.scanLine(y));
        for (int x = 0; x < attributes.width; ++x)
            line[x] = QRgb(XGetPixel(image.get(), x, y)) | 0xff000000u;
    }
    return pixels;
}

qsizetype differingPixels(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return qsizetype(std::max(a.width() * a.height(), b.width() * b.height()));
    qsizetype count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *left = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *right = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // A compositor may draw its background a shade apart each time.
            const int apart = std::max({std::abs(qRed(left[x]) - qRed(right[x])),
                                        std::abs(qGreen(left[x]) - qGreen(right[x])),
                                        std::abs(qBlue(left[x]) - qBlue(right[x]))});
            count += apart > kShade;
        }
    }
    return count;
}

bool askToClose(unsigned long window)
{
    const Connection display = openDisplay();
    if (!display)
        return false;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display.get(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display.get(), "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    const bool sent = XSendEvent(display.get(), window, False, NoEventMask, &event) != 0;
    XSync(display.get(), False);
    return sent;
}
