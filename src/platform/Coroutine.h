#pragma once
// One place for the coroutine header: clang 14 / libc++ 14 (the browser toolchain) has only
// <experimental/coroutine>.
#if __has_include(<coroutine>) && !defined(QB_EXPERIMENTAL_COROUTINE)
#include <coroutine>
namespace qb::coro {
using std::coroutine_handle;
using std::noop_coroutine;
using std::suspend_always;
using std::suspend_never;
}  // namespace qb::coro
#else
#include <experimental/coroutine>
namespace qb::coro {
using std::experimental::coroutine_handle;
using std::experimental::noop_coroutine;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace qb::coro
#endif
