/*
 * Installs a handler that does nothing, with SA_RESTART, for SIGXFSZ, so a write past the
 * file-size limit returns an error instead of ending the process.
 */
#include "app/file_size_limit.h"

#include <csignal>

namespace zorv {
namespace {

extern "C" void WriteTooLarge(int) {}

} // namespace

void LetWritesFailPastTheFileSizeLimit()
{
    struct sigaction action {};
    action.sa_handler = WriteTooLarge;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGXFSZ, &action, nullptr);
}

} // namespace zorv
