#pragma once

#include <QString>

class QScreen;
class QWidget;

// Every message box of the program goes through here, so tests can answer the questions and
// read the exact texts. Texts are shown as plain text: names and paths may hold "<".
class Prompter {
public:
    enum class Answer { Yes, No, Cancel };
    enum class Buttons { YesNo, YesNoCancel };
    // A plain box carries no icon.
    enum class Kind { Plain, Information, Warning, Error, Confirmation };

    virtual ~Prompter() = default;

    virtual void show(QWidget *parent, Kind kind, const QString &text) = 0;
    // Closing the box without a button gives Cancel (No for a Yes/No box).
    virtual Answer ask(QWidget *parent, Kind kind, Buttons buttons, const QString &text) = 0;

    void information(QWidget *parent, const QString &text)
    {
        show(parent, Kind::Information, text);
    }
    void warning(QWidget *parent, const QString &text) { show(parent, Kind::Warning, text); }
    void error(QWidget *parent, const QString &text) { show(parent, Kind::Error, text); }
};

class MessageBoxPrompter : public Prompter {
public:
    void show(QWidget *parent, Kind kind, const QString &text) override;
    Answer ask(QWidget *parent, Kind kind, Buttons buttons, const QString &text) override;

    // The widths the toolkit gives its message boxes on a screen, which it says nowhere: a box is
    // as wide as its text up to a soft limit, beyond which it wraps the lines in about that
    // width, and it is never wider than a hard limit. A test holds them to the toolkit's boxes.
    struct Widths {
        int soft;
        int hard;
    };
    static Widths widthsOn(const QScreen &screen);
};
