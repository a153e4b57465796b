// The platform's error stream holds standard error's buffer of its own: the
// screen tests read its lines as they read std::cerr's.
#include <unistd.h>

#include "platform/platform_errors.h"
#include "support/rules/error_lines.h"

namespace {

const bool registered = (readErrorLinesOf(platformErrors(), STDERR_FILENO), true);

} // namespace
