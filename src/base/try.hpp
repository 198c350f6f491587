#pragma once
// The value of a Result, or an early return of its error from the enclosing function (which
// returns some Result): `auto home = TRY(home_dir());`. A GNU statement expression, as GCC and
// Clang have it.
#include <utility>

#include "base/result.hpp"

#define TRY(expr)                                               \
  ({                                                            \
    auto&& try_result_ = (expr);                                \
    if (!try_result_) return ::vornix::Err{try_result_.error()}; \
    std::move(*try_result_);                                    \
  })
