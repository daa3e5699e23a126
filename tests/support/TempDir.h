#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A folder of one test's own, removed afterwards.
class TempDir {
public:
    QString path(const QString &fileName) const;
    QByteArray read(const QString &fileName) const;
    void write(const QString &fileName, const QByteArray &bytes) const;

private:
    QTemporaryDir m_dir;
};

// Builds a line file's bytes from plain lines, the way the fixtures are written down.
QByteArray invertedLines(std::initializer_list<QByteArray> plainLines);
