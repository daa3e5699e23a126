#pragma once

#include <QTemporaryDir>

// A home of the test program's own, with its own XDG folders, made before Qt reads the
// environment and removed with the program: nothing a test writes, nor Qt's own files, reaches
// the user's home, and no test meets the user's running copy or their settings.
class TestHome {
public:
    TestHome();
    TestHome(const TestHome &) = delete;
    TestHome &operator=(const TestHome &) = delete;

private:
    QTemporaryDir m_dir;
};
