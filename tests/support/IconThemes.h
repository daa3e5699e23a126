#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QPixmap;

class TempDir;

// An icon theme in force for the guard's life, searched for in a folder of the test's too where
// one is given; the theme before it is set back afterwards.
class IconTheme {
public:
    explicit IconTheme(const QString &name, const QString &folder = QString());
    ~IconTheme();
    IconTheme(const IconTheme &) = delete;
    IconTheme &operator=(const IconTheme &) = delete;

private:
    QString m_before;
    QString m_folder;
};

// Runs body under each icon theme the pictures are tried with: the one the program takes here
// (Adwaita, as this release installs it) and a theme of a name no folder holds, as on a desktop
// whose theme is gone. A failure names the theme.
void underEveryIconTheme(const std::function<void()> &body);

// Whether a picture shows anything: a blank one has every pixel alike.
bool drawsSomething(const QPixmap &pixmap);

// Writes an icon theme of 24-pixel pictures into dir's folder "icons": each name it draws is a
// square of one colour; inherits names the themes it falls back to.
void writeIconTheme(TempDir &dir, const QString &theme, const QStringList &drawn,
                    const QString &inherits = QString());

// Whether a picture is one that writeIconTheme drew.
bool drawnByFixtureTheme(const QPixmap &shown);
