#include "support/TempDir.h"

#include <QFile>

QString TempDir::path(const QString &fileName) const
{
    return m_dir.filePath(fileName);
}

QByteArray TempDir::read(const QString &fileName) const
{
    QFile f(path(fileName));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void TempDir::write(const QString &fileName, const QByteArray &bytes) const
{
    QFile f(path(fileName));
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
}

QByteArray invertedLines(std::initializer_list<QByteArray> plainLines)
{
    QByteArray out;
    for (const QByteArray &line : plainLines) {
        for (char c : line)
            out.append(char(~static_cast<unsigned char>(c)));
        out.append("\r\n");
    }
    return out;
}
