#pragma once
// Whether this build runs under AddressSanitizer: a few environment checks cannot (its runtime
// needs more address space, and descriptors of its own, than those checks leave a program).
namespace ww::test {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool kSanitizedBuild = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
inline constexpr bool kSanitizedBuild = true;
#else
inline constexpr bool kSanitizedBuild = false;
#endif
#else
inline constexpr bool kSanitizedBuild = false;
#endif

}  // namespace ww::test
