#pragma once

#include "archive/ArchiveModel.h"
#include "archive/Cp1250.h"
#include "archive/DataFormats.h"
#include "archive/LineFile.h"
#include "archive/uZu_Universal_Unit.h"

#include <QByteArray>
#include <QString>

#include <cmath>

// The value forms of the archive and exported-vehicle files, one value a line, and the lines of
// a vehicle's header and of each kind of entry, which both files write alike.
namespace VehicleLines {

// The file's dates have four-digit years; any other would not read back.
inline bool readable(QDate d)
{
    static const qint64 first = QDate(1, 1, 1).toJulianDay();
    static const qint64 last = QDate(9999, 12, 31).toJulianDay();
    return d.isValid() && d.toJulianDay() >= first && d.toJulianDay() <= last;
}

// Every load divides the price of a fuelling by its litres.
inline bool readableFuelling(double litres, double price)
{
    return litres != 0 && std::isfinite(price / litres);
}

inline bool readableFuelling(const FuelRecord &f)
{
    return readableFuelling(f.Litres, f.Price);
}

// Collects the lines; ok turns false at the first value that would not read back.
class Writer {
public:
    bool ok = true;

    void text(const QString &t) { ok = w.addText(t) && ok; }
    void currency(const QString &t)
    {
        const std::optional<QByteArray> b = Cp1250::encodeCurrency(t);
        ok = b && !t.contains(QStringView(u"ňő")) && ok;
        if (b)
            w.add(*b);
    }
    void integer(qint64 v) { w.add(DataFormats::integerChars(v)); }
    // Infinities and NaN have a text, but no line the reader takes.
    void number(double v)
    {
        ok = std::isfinite(v) && ok;
        w.add(DataFormats::numberChars(v));
    }
    void exactNumber(double v)
    {
        ok = std::isfinite(v) && ok;
        w.add(DataFormats::exactNumberChars(v));
    }
    void date(QDate d)
    {
        ok = readable(d) && ok;
        w.add(DataFormats::dateChars(d));
    }
    void dateTime(const QDateTime &d)
    {
        ok = readable(d.date()) && ok;
        w.add(DataFormats::dateTimeChars(d));
    }
    void hex(const QString &t)
    {
        const std::optional<QByteArray> b = Cp1250::encode(t);
        ok = b.has_value() && ok;
        w.add(b ? HexText(*b, 1) : QByteArray());
    }

    // The seven header lines of a vehicle.
    void header(const hlavne_udaje &h)
    {
        text(h.Name);
        text(h.Plate);
        integer(h.TankVolume);
        integer(h.PurchasePrice);
        dateTime(h.LastUpdate);
        hex(h.Comments);
        integer(h.OdometerUnit);
    }
    void cost(const all_naklady &c)
    {
        text(c.Description);
        date(c.Date);
        number(c.Price);
    }
    void oilChange(const OilChange &o)
    {
        date(o.Date);
        integer(o.Odometer);
        integer(o.LifeKm);
        number(o.LifeYears);
    }
    void fuelling(const FuelRecord &f)
    {
        date(f.Date);
        integer(f.Odometer);
        ok = readableFuelling(f) && ok;
        if (ok && needsExactDigits(f)) {
            exactNumber(f.Litres);
            exactNumber(f.Price);
        } else {
            number(f.Litres);
            number(f.Price);
        }
    }
    void otherChange(const OtherChanges &o)
    {
        date(o.Date);
        text(o.Subject);
        integer(o.Odometer);
        integer(o.LifeKm);
        number(o.LifeYears);
    }
    // A count line and the entries of the list.
    template <typename T> void list(const QList<T> &entries, void (Writer::*one)(const T &))
    {
        integer(entries.size());
        for (const T &e : entries)
            (this->*one)(e);
    }

    QByteArray content() && { return std::move(w).content(); }

private:
    // Fifteen digits move a number by a hair. At the very edge of the doubles that can make the
    // unit price of a fuelling infinite when the file is read again; such a fuelling keeps the
    // exact digits of its litres and price.
    static bool needsExactDigits(const FuelRecord &f)
    {
        if (std::fabs(f.Price / f.Litres) < 1e300)
            return false;
        auto reread = [](double v) {
            return DataFormats::parseNumber(DataFormats::numberChars(v).view()).value_or(0);
        };
        return !readableFuelling(reread(f.Litres), reread(f.Price));
    }

    LineWriter w;
};

// Reads the values of the lines, for the archive and the exported vehicle alike; the first value
// that is missing or does not convert makes the whole file damaged. Damage is only what the model
// cannot hold safely: a line that does not convert, a missing line, a currency that is none of
// the ten, a number that is not finite or an integer beyond 32 bits, a date that does not exist,
// a fuelling without litres. Values only an entry window would refuse are taken.
class Reader {
public:
    // Line 1 is "0" in a plain file; any other is the password of a sealed content. The
    // content of a seal says so itself: its password may begin "0ő", which reads as "0" and LF.
    explicit Reader(QByteArray content, LineEnds ends = LineEnds::AsLineOne)
        : r(ends == LineEnds::AsLineOne && firstLineIs(content, "0")
                ? LineReader(std::move(content))
                : LineReader(std::move(content), LineEnds::CrLf))
    {
    }

    bool ok = true;

    QByteArrayView line()
    {
        const std::optional<QByteArrayView> l = r.next();
        if (!l) {
            ok = false;
            return {};
        }
        return *l;
    }
    QString text() { return Cp1250::decode(line()); }
    // One of the ten symbols, as the archive spells it; any other currency is damage.
    QString currency()
    {
        const std::optional<QString> symbol = archiveCurrencyOf(line());
        ok = symbol && ok;
        return symbol.value_or(QString());
    }
    qint32 integer() { return read(DataFormats::readInteger, qint32(0)); }
    double number() { return read(DataFormats::readNumber, 0.0); }
    QDate date() { return read(DataFormats::readDate, QDate()); }
    QDateTime dateTime() { return value(DataFormats::parseDateTime(line())); }
    QString hex() { return Cp1250::decode(HexText(line().toByteArray(), 0)); }

    // A count of entries of `linesEach` lines: never negative, and never reserving more than
    // the rest of the file could hold.
    qint32 count(qsizetype &reserve, int linesEach)
    {
        const qint32 n = integer();
        if (n < 0)
            ok = false;
        reserve = ok ? std::min<qsizetype>(n, r.remainingBytes() / (2 * linesEach)) : 0;
        return ok ? n : 0;
    }

    hlavne_udaje header()
    {
        hlavne_udaje h;
        h.Name = text();
        h.Plate = text();
        h.TankVolume = integer();
        h.PurchasePrice = integer();
        h.LastUpdate = dateTime();
        h.Comments = hex();
        const qint32 unit = integer();
        if (unit != 0 && unit != 1)
            ok = false;
        h.OdometerUnit = quint8(unit);
        return h;
    }
    // The entries are read in place into the lists, field by field.
    void entry(all_naklady &c)
    {
        c.Description = text();
        c.Date = date();
        c.Price = number();
    }
    void entry(OilChange &o)
    {
        o.Date = date();
        o.Odometer = integer();
        o.LifeKm = integer();
        o.LifeYears = number();
    }
    void entry(FuelRecord &f)
    {
        f.Date = date();
        f.Odometer = integer();
        f.Litres = number();
        f.Price = number();
    }
    void entry(OtherChanges &o)
    {
        o.Date = date();
        o.Subject = text();
        o.Odometer = integer();
        o.LifeKm = integer();
        o.LifeYears = number();
    }
    // A count line and that many entries of `linesEach` lines, read in place a block at a
    // time, so that a count no file could hold never fills the memory ahead of the lines.
    template <typename T> void list(QList<T> &entries, int linesEach)
    {
        qsizetype reserve = 0;
        const qint32 n = count(reserve, linesEach);
        entries.reserve(reserve);
        for (qsizetype done = 0; done < n && ok;) {
            const qsizetype block = std::min<qsizetype>(n - done, 1024);
            entries.resize(done + block);
            T *e = entries.data() + done;
            for (qsizetype i = 0; i < block && ok; ++i)
                entry(e[i]);
            done += block;
        }
        complete(entries);
    }

private:
    template <typename T> void complete(QList<T> &) {}
    // The unit prices are computed once the list is read, in a loop of their own: the
    // divisions then run side by side instead of holding up the lines.
    void complete(QList<FuelRecord> &fuellings)
    {
        bool readable = true;
        for (FuelRecord &f : fuellings) {
            f.UnitPrice = f.Price / f.Litres;
            readable &= readableFuelling(f);
        }
        ok = readable && ok;
    }

    // The parsers proper, without an optional in between: these run for every line.
    template <typename T> T read(bool (*parse)(QByteArrayView, T &), T v)
    {
        const bool parsed = parse(line(), v);
        ok = parsed && ok;
        return v;
    }
    template <typename T> T value(std::optional<T> v)
    {
        if (!v) {
            ok = false;
            return T{};
        }
        return *v;
    }

    LineReader r;
};

} // namespace VehicleLines
