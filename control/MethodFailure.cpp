#include "control/MethodFailure.h"

#include <exception>
#include <string>

#include "control/Identity.h"
#include "params/InvalidArgument.h"
#include "unicode/Utf.h"

namespace control {

void RethrowAsMethodFailure(std::u16string_view step) {
  std::u16string source(identity::kModuleName);
  if (!step.empty()) source.append(u": ").append(step);
  try {
    throw;
  } catch (const MethodFailure&) {
    throw;
  } catch (const automation::AutomationError& error) {
    throw MethodFailure(error.Code(), source, error.Description().empty() ? unicode::FromUtf8(error.what())
                                                                          : error.Description());
  } catch (const params::InvalidArgument& error) {
    throw MethodFailure(automation::status::kInvalidArgument, source, error.Description());
  } catch (const std::exception& error) {
    throw MethodFailure(automation::status::kFail, source, unicode::FromUtf8(error.what()));
  }
}

}  // namespace control
