#include "support/FakeFileDialogs.h"

namespace {

void play(QStringList &paths, const FileDialogs::AcceptRule &accept)
{
    while (!paths.isEmpty())
        if (accept(paths.takeFirst()))
            return;
}

} // namespace

void FakeFileDialogs::open(QWidget *, const Setup &setup, const AcceptRule &accept)
{
    setups.append(setup);
    play(paths, accept);
}

void FakeFileDialogs::save(QWidget *, const Setup &setup, const AcceptRule &accept)
{
    setups.append(setup);
    play(paths, accept);
}
