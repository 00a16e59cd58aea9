/*
 * Ties each declared key to one named entry of a PrefStore and judges whether a stored entry is
 * one the game could have written. Number reads check the stored type first, so an entry of the
 * wrong type reads as the key's absent value.
 */
#include "state/SavedKey.h"

#include "platform/DateTime.h"

namespace ww::keys {

namespace {
bool holds(const PrefStore& store, const char* name, PrefType type) {
  PrefType stored{};
  return store.typeOf(name, stored) && stored == type;
}
}  // namespace

template <typename T>
T NumberKey<T>::read(const PrefStore& store) const {
  if (!holds(store, name, type)) return absent;
  if constexpr (type == PrefType::Int)
    return store.getInt(name);
  else
    return store.getFloat(name);
}

template <typename T>
void NumberKey<T>::write(PrefStore& store, T value) const {
  if constexpr (type == PrefType::Int)
    store.setInt(name, value);
  else
    store.setFloat(name, value);
}

// The template bodies exist only here, so these two instantiations supply what the header's extern
// declarations promise to every other includer.
template struct NumberKey<int>;
template struct NumberKey<float>;

std::string TimeKey::read(const PrefStore& store) const { return store.getString(name); }

void TimeKey::write(PrefStore& store, const std::string& value) const { store.setString(name, value); }

bool TimeKey::allows(const std::string& value) const {
  return value.empty() || DateTime::parseRoundTrip(value).has_value();
}

bool storeAllows(const PrefStore& store, const AnyKey& key) {
  return std::visit(
      [&store](const auto* k) {
        PrefType stored{};
        // A missing entry passes. The type test then has to precede read, which would turn a
        // mistyped number into its absent value and hide the damage.
        if (!store.typeOf(k->name, stored)) return true;
        return stored == k->type && k->allows(k->read(store));
      },
      key);
}

}  // namespace ww::keys
