/*
 * Builds the outcome of a write through two factories, so that success comes with an empty error
 * text.
 */
#include "platform/write_result.h"

#include <utility>

namespace quelto {

WriteResult::WriteResult(bool ok, std::string error) : ok_(ok), error_(std::move(error)) {}

WriteResult WriteResult::success() { return WriteResult(true, {}); }

WriteResult WriteResult::failure(std::string reason) { return WriteResult(false, std::move(reason)); }

}  // namespace quelto
