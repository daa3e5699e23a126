#include "support/TestHome.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

TestHome::TestHome() : m_dir(QDir::tempPath() + QStringLiteral("/vendrako-tests-home-XXXXXX"))
{
    const QDir home(m_dir.path());
    const struct {
        const char *variable;
        const char *folder;
    } folders[] = {
        {"HOME", ""},
        {"XDG_CONFIG_HOME", ".config"},
        {"XDG_DATA_HOME", ".local/share"},
        {"XDG_STATE_HOME", ".local/state"},
        {"XDG_CACHE_HOME", ".cache"},
        {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto &f : folders) {
        const QString path = home.filePath(QString::fromLatin1(f.folder));
        // The runtime folder is the user's alone, or Qt passes it over.
        if (!m_dir.isValid() || !home.mkpath(path) ||
            !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner)) {
            std::fprintf(stderr, "The tests find no home of their own at %s\n",
                         QFile::encodeName(path).constData());
            std::exit(1);
        }
        qputenv(f.variable, QFile::encodeName(QDir::cleanPath(path)));
    }
}
