#include "platform/Pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <utility>

namespace {

// Without a desktop (a bare X server, or the offscreen platform of the tests) Qt looks for
// themes nowhere or only in "hicolor", which holds none of the pictures we use.
void useInstalledIconTheme()
{
    static const bool done = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString &dir :
             QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                       QStandardPaths::LocateDirectory))
            if (!paths.contains(dir))
                paths.append(dir);
        QIcon::setThemeSearchPaths(paths);
        const QString theme = QIcon::themeName();
        if (theme.isEmpty() || theme == QStringLiteral("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(done);
}

// The theme's picture counts only where it is drawn, at every size the windows show pictures
// (from a menu's to the legend's): a theme may name a picture it cannot draw, a scalable one
// without Qt's SVG plugins or a file Qt cannot read, and Adwaita 48 has most of our names only
// as "-symbolic" drawings, which are not the name's.
bool drawsAtEverySize(const QIcon &icon)
{
    for (int size : {16, 24, 32}) {
        const QImage image =
            icon.pixmap(QSize(size, size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; ++y)
            for (int x = 0; x < image.width() && !drawn; ++x)
                drawn = qAlpha(image.pixel(x, y)) > 0;
        if (!drawn)
            return false;
    }
    return true;
}

enum class Holds { Name, ShorterName, Neither };

// The folders of a theme that hold pictures, and the themes it inherits from, as its
// "index.theme" names them (the first one found on the search path, as Qt reads it); a theme
// without one has neither.
struct ThemeIndex {
    QStringList folders;
    QStringList parents;
};

ThemeIndex themeIndex(const QString &theme, const QStringList &searchPaths)
{
    QStringList roots;
    QString index;
    for (const QString &path : searchPaths) {
        const QString root = path + QLatin1Char('/') + theme;
        if (QFileInfo(root).isDir())
            roots.append(root);
        if (index.isEmpty() && QFileInfo::exists(root + QStringLiteral("/index.theme")))
            index = root + QStringLiteral("/index.theme");
    }
    ThemeIndex found;
    if (index.isEmpty())
        return found;
    const QSettings ini(index, QSettings::IniFormat);
    const QString sizeKey = QStringLiteral("/Size");
    for (const QString &key : ini.allKeys())
        if (key.endsWith(sizeKey) && ini.value(key).toInt() > 0)
            for (const QString &root : roots)
                found.folders.append(root + QLatin1Char('/') + key.chopped(sizeKey.size()));
    found.parents = ini.value(QStringLiteral("Icon Theme/Inherits")).toStringList();
    found.parents.removeAll(QString());
    return found;
}

bool holdsFile(const QStringList &folders, const QString &name)
{
    for (const QString &folder : folders)
        for (const char *suffix : {".png", ".svg", ".xpm"})
            if (QFileInfo::exists(folder + QLatin1Char('/') + name + QLatin1String(suffix)))
                return true;
    return false;
}

Holds holds(const QStringList &folders, const QString &name)
{
    if (holdsFile(folders, name))
        return Holds::Name;
    for (QString shorter = name; shorter.lastIndexOf(QLatin1Char('-')) > 0;) {
        shorter.truncate(shorter.lastIndexOf(QLatin1Char('-')));
        if (holdsFile(folders, shorter))
            return Holds::ShorterName;
    }
    return Holds::Neither;
}

// Which a theme, or the nearest of the themes it inherits from, holds: the name or a shorter one.
Holds themeHolds(const QString &theme, const QString &name, const QStringList &searchPaths,
                 QStringList &visited)
{
    visited.append(theme);
    const ThemeIndex index = themeIndex(theme, searchPaths);
    const Holds here = holds(index.folders, name);
    if (here != Holds::Neither)
        return here;
    for (const QString &parent : index.parents)
        if (!visited.contains(parent.trimmed())) {
            const Holds there = themeHolds(parent.trimmed(), name, searchPaths, visited);
            if (there != Holds::Neither)
                return there;
        }
    return Holds::Neither;
}

// Where a theme lacks a name Qt draws a shorter one ("edit" for "edit-copy"), in some of its
// releases even where a theme inherited from holds the name itself; so the theme's picture
// counts only where the nearest theme of its line that holds the name or a shorter one holds
// the name itself, as every theme falls back to "hicolor" and then to unthemed pictures.
bool themeHoldsTheName(const QString &name)
{
    const QStringList paths = QIcon::themeSearchPaths();
    QStringList visited;
    for (const QString &theme :
         {QIcon::themeName(), QIcon::fallbackThemeName(), QStringLiteral("hicolor")})
        if (!theme.isEmpty() && !visited.contains(theme)) {
            const Holds found = themeHolds(theme, name, paths, visited);
            if (found != Holds::Neither)
                return found == Holds::Name;
        }
    return holdsFile(QIcon::fallbackSearchPaths(), name);
}

// What the choice of a theme's picture depends on.
QString themeInForce()
{
    return QIcon::themeName() + QLatin1Char('\n') + QIcon::fallbackThemeName() + QLatin1Char('\n') +
           QIcon::themeSearchPaths().join(QLatin1Char('\n')) + QLatin1Char('\n') +
           QIcon::fallbackSearchPaths().join(QLatin1Char('\n'));
}

// The picture of a freedesktop name under the theme in force, chosen once for each theme.
const QIcon &themedOrOwn(const QString &name)
{
    static QString chosenUnder;
    static QHash<QString, QIcon> chosen;
    const QString theme = themeInForce();
    if (theme != chosenUnder) {
        chosen.clear();
        chosenUnder = theme;
    }
    auto it = chosen.find(name);
    if (it == chosen.end()) {
        const QIcon themed = QIcon::fromTheme(name);
        it = chosen.insert(
            name, themeHoldsTheName(name) && drawsAtEverySize(themed)
                      ? themed
                      : QIcon(QStringLiteral(":/pictures/theme/") + name + QStringLiteral(".svg")));
    }
    return *it;
}

// Both engines are asked for a pixmap of device pixels; QIcon gives it the ratio of the screen
// (as Qt's releases differ in how they hand a scale to an engine, neither takes one itself).

// A picture of a freedesktop name that looks again at the theme whenever it is drawn.
class ThemeNameEngine : public QIconEngine {
public:
    explicit ThemeNameEngine(QString name) : m_name(std::move(name)) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        themedOrOwn(m_name).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // A theme's pictures of fixed sizes lack most sizes of a scaled screen (36 pixels for 24 at
    // scale 1.5): the nearest larger one is scaled down to the size, which keeps it sharp.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QIcon &shown = themedOrOwn(m_name);
        QPixmap pixmap = shown.pixmap(size, 1.0, mode, state);
        if (pixmap.isNull() || pixmap.width() >= size.width() || pixmap.height() >= size.height())
            return pixmap;
        const QPixmap larger = shown.pixmap(size * 2, 1.0, mode, state);
        return (larger.width() > pixmap.width() ? larger : pixmap)
            .scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return themedOrOwn(m_name).availableSizes(mode, state);
    }
    QString iconName() override { return m_name; }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("VendrakoThemeName"); }
    QIconEngine *clone() const override { return new ThemeNameEngine(m_name); }

private:
    QString m_name;
};

class DrawnEngine : public QIconEngine {
public:
    DrawnEngine(std::function<void(QPainter &)> draw, int design)
        : m_draw(std::move(draw)), m_design(design)
    {
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode, QIcon::State) override
    {
        const int side = std::min(rect.width(), rect.height());
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        painter->scale(side / double(m_design), side / double(m_design));
        m_draw(*painter);
        painter->restore();
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        paint(&p, QRect(QPoint(), size), mode, state);
        return pixmap;
    }
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override { return size; }
    QString key() const override { return QStringLiteral("VendrakoDrawn"); }
    QIconEngine *clone() const override { return new DrawnEngine(m_draw, m_design); }

private:
    std::function<void(QPainter &)> m_draw;
    int m_design;
};

} // namespace

QIcon picture(const char *name)
{
    const QString file = QLatin1String(name) + QStringLiteral(".svg");
    const QString own = QStringLiteral(":/pictures/") + file;
    if (QFile::exists(own))
        return QIcon(own);
    useInstalledIconTheme();
    return QIcon(new ThemeNameEngine(QString::fromLatin1(name)));
}

QIcon drawnPicture(std::function<void(QPainter &)> draw, int design)
{
    return QIcon(new DrawnEngine(std::move(draw), design));
}

QPixmap picturePixmap(const QIcon &picture, QSize size, const QPaintDevice &shownOn,
                      QIcon::Mode mode)
{
    const qreal ratio = shownOn.devicePixelRatio();
    QPixmap pixmap = picture.pixmap(size, ratio, mode);
    if (pixmap.isNull())
        return pixmap;
    // A theme's picture of fixed sizes comes no larger than its largest; it still fills its
    // place, as the window's layout leaves it.
    const QSize pixels = (QSizeF(size) * ratio).toSize();
    if (pixmap.width() < pixels.width() && pixmap.height() < pixels.height())
        pixmap = pixmap.scaled(pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    pixmap.setDevicePixelRatio(ratio);
    return pixmap;
}
