/*
 * Copies the root window's pixels over Xlib, searches such a copy for a smaller picture, and sends
 * a window a WM_DELETE_WINDOW message. The capture and the message each open their own connection
 * and drop it on return, so no state outlives a call. The search works on QImage alone, so one
 * capture can be searched repeatedly without the server. A failed connection yields a null image
 * or false.
 */
#include "support/XServer.h"

#include <QByteArray>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

namespace {

// A compositor may draw its background a shade apart each time.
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

// Each channel must pass by itself and alpha is ignored: a red of 100 matches 116 but not 117.
bool within(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= kShade && std::abs(qGreen(a) - qGreen(b)) <= kShade &&
           std::abs(qBlue(a) - qBlue(b)) <= kShade;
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
    // Declared after the connection, so it is destroyed first, while the display is still open.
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
    // With an empty mask the event goes to the client that created the window; true means it was
    // sent, not that the window closed.
    const bool sent = XSendEvent(display.get(), window, False, NoEventMask, &event) != 0;
    XSync(display.get(), False);
    return sent;
}

bool screenShows(const QImage &screen, const QImage &part)
{
    const QImage shown = screen.convertToFormat(QImage::Format_RGB32);
    const QImage looked = part.convertToFormat(QImage::Format_RGB32);
    const int w = looked.width();
    const int h = looked.height();
    // An empty part never matches, and a part larger than the screen would leave no position to
    // try.
    if (w == 0 || h == 0 || w > shown.width() || h > shown.height())
        return false;
    // The middle line first: a part's edges are mostly one colour, which matches everywhere.
    const int first = h / 2;
    const auto *key = reinterpret_cast<const QRgb *>(looked.constScanLine(first));
    // y is the screen row compared with the key row, not the part's top: with h 5 and a screen 10
    // high, first is 2 and y runs from 2 to 7, so tops run from 0 to 5.
    for (int y = first; y <= shown.height() - h + first; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        for (int x = 0; x <= shown.width() - w; ++x) {
            int i = 0;
            while (i < w && within(line[x + i], key[i]))
                ++i;
            if (i < w)
                continue;
            bool whole = true;
            for (int row = 0; row < h && whole; ++row) {
                const auto *s =
                    reinterpret_cast<const QRgb *>(shown.constScanLine(y - first + row));
                const auto *p = reinterpret_cast<const QRgb *>(looked.constScanLine(row));
                for (int col = 0; col < w && whole; ++col)
                    whole = within(s[x + col], p[col]);
            }
            if (whole)
                return true;
        }
    }
    return false;
}
