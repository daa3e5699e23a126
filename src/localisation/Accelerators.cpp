#include "localisation/Accelerators.h"

#include <vector>

namespace {

constexpr int kLetters = 26;

struct Choice {
    int letter; // 0 for a
    qsizetype at;
};

int letterOf(QChar c)
{
    const QChar lower = c.toLower();
    return lower >= u'a' && lower <= u'z' ? lower.unicode() - u'a' : -1;
}

// The letters a caption may take, in the order it prefers them: its words' first letters, then
// any other.
std::vector<Choice> choices(const QString &caption)
{
    std::vector<Choice> list;
    auto add = [&list](int letter, qsizetype at) {
        for (const Choice &c : list)
            if (c.letter == letter)
                return;
        list.push_back({letter, at});
    };
    for (int pass = 0; pass < 2; ++pass)
        for (qsizetype i = 0; i < caption.size(); ++i) {
            const bool initial = i == 0 || !caption[i - 1].isLetterOrNumber();
            if (const int letter = letterOf(caption[i]); letter >= 0 && (pass == 1 || initial))
                add(letter, i);
        }
    return list;
}

// Seats each caption on a letter of its own. A caption takes its first free letter; one that
// finds none moves an earlier caption to another of its letters, so that a menu runs out of
// letters only when its captions together have too few.
class Seating {
public:
    explicit Seating(const QStringList &captions) : m_owner(kLetters, -1)
    {
        for (const QString &caption : captions)
            m_choices.push_back(choices(caption));
        m_seat.assign(m_choices.size(), -1);
        for (std::size_t i = 0; i < m_choices.size(); ++i) {
            std::vector<bool> tried(kLetters, false);
            seat(i, tried);
        }
    }

    // Where the caption's mark goes, -1 for none.
    qsizetype markAt(std::size_t caption) const
    {
        const int choice = m_seat[caption];
        return choice < 0 ? -1 : m_choices[caption][std::size_t(choice)].at;
    }

private:
    bool seat(std::size_t caption, std::vector<bool> &tried)
    {
        const std::vector<Choice> &list = m_choices[caption];
        for (bool moving : {false, true})
            for (std::size_t c = 0; c < list.size(); ++c) {
                const int letter = list[c].letter;
                const int owner = m_owner[std::size_t(letter)];
                if ((owner >= 0) != moving || tried[std::size_t(letter)])
                    continue;
                tried[std::size_t(letter)] = true;
                if (owner < 0 || seat(std::size_t(owner), tried)) {
                    m_owner[std::size_t(letter)] = int(caption);
                    m_seat[caption] = int(c);
                    return true;
                }
            }
        return false;
    }

    std::vector<std::vector<Choice>> m_choices;
    std::vector<int> m_owner; // the caption that holds each letter
    std::vector<int> m_seat;  // each caption's choice
};

} // namespace

QStringList withAccelerators(const QStringList &captions)
{
    const Seating seating(captions);
    QStringList marked;
    for (qsizetype n = 0; n < captions.size(); ++n) {
        const QString &caption = captions[n];
        const qsizetype at = seating.markAt(std::size_t(n));
        QString text;
        for (qsizetype i = 0; i < caption.size(); ++i) {
            if (i == at)
                text += u'&';
            text += caption[i];
            if (caption[i] == u'&')
                text += u'&';
        }
        marked << text;
    }
    return marked;
}

QString withoutAccelerator(const QString &text)
{
    QString caption;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&')
            caption += text[i];
        else if (i + 1 < text.size() && text[i + 1] == u'&')
            caption += text[++i];
    }
    return caption;
}
