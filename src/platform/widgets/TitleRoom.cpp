#include "platform/widgets/TitleRoom.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QWidget>

#include <algorithm>

namespace {

// The icon, three buttons and the margins of a title bar, a little more than the common themes
// draw. Window managers draw titles in a bold font no larger than the program's.
constexpr int kDecoration = 110;

// The window's own width (or least width), before it was widened for its title.
constexpr char kOwnWidth[] = "titleRoomOwnWidth";
// The width it was given for its title; once the window sets another, that is its own again.
constexpr char kWidened[] = "titleRoomWidened";

class TitleRoom : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWidget *>(watched);
        switch (event->type()) {
        case QEvent::WindowTitleChange:
        case QEvent::Show:
            fit(window);
            break;
        case QEvent::Resize:
            // A window not shown yet is sized again as it is shown; a width given in the resize
            // Qt sends it just before would wait till the next show, and its layout would lay
            // its parts out at the width before.
            if (window->isVisible())
                fit(window);
            break;
        default:
            break;
        }
        return false;
    }

private:
    static void fit(QWidget *w)
    {
        const bool fixed = w->minimumWidth() == w->maximumWidth();
        // The width the window set, fixed or least; never the width it has, which may be one
        // the window system gave it (Qt's X plugin halves a window moved to a screen of twice
        // the scale).
        const int current = w->minimumWidth();
        const QVariant widened = w->property(kWidened);
        const int own = widened.isValid() && widened.toInt() == current
                            ? w->property(kOwnWidth).toInt()
                            : current;
        const int width = std::max(own, titleRoom(w));
        if (width == current)
            return;
        if (width > own) {
            w->setProperty(kOwnWidth, own);
            w->setProperty(kWidened, width);
        } else {
            w->setProperty(kWidened, QVariant());
        }
        if (fixed)
            w->setFixedWidth(width);
        else
            w->setMinimumWidth(width);
    }
};

} // namespace

int titleRoom(const QWidget *window)
{
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(window->windowTitle()) + kDecoration;
}

void keepTitleRoom(QWidget *window)
{
    window->installEventFilter(new TitleRoom(window));
}

int columnTitleRoom(const QHeaderView *header, int logical)
{
    // A header marks the columns of the selected row by writing their titles in bold.
    QFont font = header->font();
    font.setBold(font.bold() || header->highlightSections());
    const QFontMetrics metrics(font);
    int widest = 0;
    const QString title = header->model()->headerData(logical, header->orientation()).toString();
    for (const QString &line : title.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    QStyle *style = header->style();
    const int margin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    int room = widest + 2 * margin;
    if (header->isSortIndicatorShown())
        room += style->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header) + margin;
    return room;
}
