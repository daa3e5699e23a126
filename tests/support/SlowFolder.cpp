#include "support/SlowFolder.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

constexpr int kFiles = 400;
constexpr int kMasks = 100;

} // namespace

QString fillSlowFolder(const QString &folder)
{
    QDir().mkpath(folder);
    // A star before a long run of letters that never ends as the mask does: the match steps
    // back to the star at every letter of the name and runs the whole run again.
    for (int i = 0; i < kFiles; ++i)
        QFile(QDir(folder).filePath(QString(240, u'a') + QString::number(i)))
            .open(QIODevice::WriteOnly);
    QStringList masks;
    for (int i = 0; i < kMasks; ++i)
        masks.append(u'*' + QString(200, u'a') + QStringLiteral("b%1").arg(i));
    return masks.join(u';');
}
