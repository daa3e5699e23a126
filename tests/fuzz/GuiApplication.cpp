// The application that rich text needs to lay out its fonts, on the offscreen platform, so no
// display is needed. Created before the first input, it lives as long as the harness.
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Arguments of its own, so that Qt takes none of the fuzzer's options for its own.
    static int argc = 1;
    static char *arguments[] = {(*argv)[0], nullptr};
    new QGuiApplication(argc, arguments);
    return 0;
}

// Fontconfig keeps what it found for a family to the end; that is no leak of ours.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
