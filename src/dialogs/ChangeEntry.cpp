#include "dialogs/ChangeEntry.h"

#include "archive/ChangeDue.h"
#include "archive/DataFormats.h"
#include "dialogs/Concordance.h"
#include "localisation/MessageTable.h"

#include <QCollator>

#include <algorithm>

namespace ChangeEntry {

namespace {

using Fields::Refusal;

const QString kNotFollowed = QStringLiteral("---");

const QString kOilDate = QStringLiteral("txtDatumfO");
const QString kOilOdometer = QStringLiteral("txtTachometerfO");
const QString kOilLife = QStringLiteral("txtFunkcnostfO");
const QString kPartSubject = QStringLiteral("comboPredmetfOCH");
const QString kPartDate = QStringLiteral("txtDatumfOCH");
const QString kPartOdometer = QStringLiteral("txtTachometerfOCH");
const QString kPartLife = QStringLiteral("txtFunkcnostfOCH");

Refusal info(const QString &text, const QString &field)
{
    return {Refusal::Box::Information, text, field};
}

qint64 km(qint64 typed, bool inMiles)
{
    return inMiles ? DataFormats::milesToKm(double(typed)) : typed;
}

qint64 miles(qint64 km)
{
    return DataFormats::kmToMiles(double(km));
}

bool discordant(const auto &list, QDate day, qint64 reading)
{
    return Concordance::discordant(Concordance::readings(list), day, reading);
}

bool namesOil(const QString &subject)
{
    return subject.contains(QStringLiteral("olej"), Qt::CaseInsensitive) ||
           subject.contains(QStringLiteral("oil"), Qt::CaseInsensitive);
}

// "reading km; life km; years." or, for a miles vehicle, each distance also in miles.
QString distances(qint64 reading, qint64 life, double years, bool inMiles)
{
    const QString y = DataFormats::formatGrouped1(years) + u'.';
    if (!inMiles)
        return QString::number(reading) + QStringLiteral(" km; ") + QString::number(life) +
               QStringLiteral(" km; ") + y;
    auto both = [](qint64 d) {
        return QString::number(d) + QStringLiteral(" km. (") + QString::number(miles(d)) +
               QStringLiteral(" mi.); ");
    };
    return both(reading) + both(life) + y;
}

QString numbered(const char *slot, int row, int count, const QString &details,
                 const MessageTable &m)
{
    return m[slot] + QString::number(count - row) + QStringLiteral(": ") + details +
           QStringLiteral("\r\n  ") + m["Msg_ItemNo"] + QString::number(row + 1) + u'.';
}

} // namespace

Outcome<OilChange> checkOil(const OilTexts &t, const ArchiveModel &model, int v, QDate today,
                            const MessageTable &m)
{
    Outcome<OilChange> out;
    auto refuse = [&](Refusal r) {
        out.refusal = std::move(r);
        return out;
    };
    if (t.odometer.text.isEmpty() || t.life.text.isEmpty())
        return refuse(Fields::insertAllDataCorrectly(m, kOilOdometer));
    const std::optional<qint64> reading = Fields::integerValue(t.odometer.text);
    if (!reading)
        return refuse(Fields::notAnInteger(m, t.odometer.text, kOilOdometer));
    const std::optional<qint64> life = Fields::integerValue(t.life.text);
    if (!life)
        return refuse(Fields::notAnInteger(m, t.life.text, kOilLife));
    const qint64 readingKm = km(*reading, t.odometer.inMiles);
    const qint64 lifeKm = km(*life, t.life.inMiles);
    if (readingKm < 1 || lifeKm < 1 || readingKm > Fields::MaxValue || lifeKm > Fields::MaxValue)
        return refuse(Fields::insertAllDataCorrectly(m, kOilOdometer));
    if (t.date > today)
        return refuse(info(m["Msg_DateAfterToday"], kOilDate));
    if (discordant(model.ChangesArray[v], t.date, readingKm) ||
        discordant(model.OilArray[v], t.date, readingKm) ||
        discordant(model.TabArray[v], t.date, readingKm))
        return refuse(info(m["Msg_DateOdometerMismatch"], kOilOdometer));
    out.entry = {t.date, qint32(readingKm), qint32(lifeKm), t.years};
    return out;
}

Outcome<OtherChanges> checkPart(const PartTexts &t, const ArchiveModel &model, int v, QDate today,
                                const MessageTable &m,
                                const std::function<bool()> &storeDespiteOilWord)
{
    Outcome<OtherChanges> out;
    auto refuse = [&](Refusal r) {
        out.refusal = std::move(r);
        return out;
    };
    if (t.subject.isEmpty() || t.odometer.text.isEmpty() || t.life.text.isEmpty() ||
        !Fields::holdsLetterOrDigit(t.subject))
        return refuse(Fields::insertAllDataCorrectly(m, kPartSubject));
    const std::optional<qint64> reading = Fields::integerValue(t.odometer.text);
    if (!reading)
        return refuse(Fields::notAnInteger(m, t.odometer.text, kPartOdometer));
    const std::optional<qint64> life = Fields::integerValue(t.life.text);
    if (!life)
        return refuse(Fields::notAnInteger(m, t.life.text, kPartLife));
    const qint64 readingKm = km(*reading, t.odometer.inMiles);
    const qint64 lifeKm = km(*life, t.life.inMiles);
    if (readingKm < 1 || lifeKm < 0 || readingKm > Fields::MaxValue || lifeKm > Fields::MaxValue)
        return refuse(Fields::insertAllDataCorrectly(m, kPartSubject));
    if (t.date > today)
        return refuse(info(m["Msg_DateAfterToday"], kPartDate));
    if (discordant(model.OilArray[v], t.date, readingKm) ||
        discordant(model.ChangesArray[v], t.date, readingKm))
        return refuse(info(m["Msg_DateOdometerMismatch"], kPartOdometer));
    if (*life == 0 && t.years == 0)
        return refuse(info(m["Msg_ZeroUtilityOnce"], kPartLife));
    if (namesOil(t.subject) && !storeDespiteOilWord()) {
        out.declinedFocus = kPartSubject;
        return out;
    }
    if (discordant(model.TabArray[v], t.date, readingKm))
        return refuse(info(m["Msg_DateOdometerMismatch"], kPartOdometer));
    out.entry = {t.date, t.subject, qint32(readingKm), qint32(lifeKm), t.years};
    return out;
}

bool oilEntryPending(const QString &odometer, const QString &life)
{
    return !odometer.isEmpty() && !life.isEmpty() && odometer != u'0' && life != u'0';
}

bool partEntryPending(const QString &odometer, const QString &life)
{
    return !odometer.isEmpty() && !life.isEmpty() && odometer != u'0';
}

QStringList oilRow(const OilChange &c)
{
    return {DataFormats::formatDate(c.Date), QString::number(c.Odometer), QString::number(c.LifeKm),
            DataFormats::formatGrouped1(c.LifeYears)};
}

QStringList partRow(const OtherChanges &c)
{
    return {DataFormats::formatDate(c.Date), c.Subject, QString::number(c.Odometer),
            c.LifeKm == 0 ? kNotFollowed : QString::number(c.LifeKm),
            c.LifeYears == 0 ? kNotFollowed : DataFormats::formatGrouped1(c.LifeYears)};
}

QString oilDeleteQuestion(const OilChange &c, const MessageTable &m)
{
    return m["Msg_DeleteDataAsk"] + DataFormats::formatDate(c.Date) + QStringLiteral("; ") +
           distances(c.Odometer, c.LifeKm, c.LifeYears, false);
}

QString partDeleteQuestion(const OtherChanges &c, const MessageTable &m)
{
    return m["Msg_DeleteDataAsk"] + DataFormats::formatDate(c.Date) + QStringLiteral("; ") +
           c.Subject + QStringLiteral("; ") + distances(c.Odometer, c.LifeKm, c.LifeYears, false);
}

QString oilInformation(const OilChange &c, int row, int count, bool inMiles, const MessageTable &m)
{
    return numbered("Msg_OilChangeNo", row, count,
                    DataFormats::formatDate(c.Date) + QStringLiteral("; ") +
                        distances(c.Odometer, c.LifeKm, c.LifeYears, inMiles),
                    m);
}

QString partInformation(const OtherChanges &c, int row, int count, bool inMiles,
                        const MessageTable &m)
{
    return numbered("Msg_SubjectChangeNo", row, count,
                    DataFormats::formatDate(c.Date) + QStringLiteral("; ") + c.Subject +
                        QStringLiteral("; ") +
                        distances(c.Odometer, c.LifeKm, c.LifeYears, inMiles),
                    m);
}

QStringList subjectChoices(const QList<OtherChanges> &changes)
{
    QStringList choices;
    for (qsizetype i : newestOfEachSubject(changes))
        choices.append(changes[i].Subject);
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(choices.begin(), choices.end(), [&](const QString &a, const QString &b) {
        return collator.compare(a, b) < 0;
    });
    return choices;
}

} // namespace ChangeEntry
