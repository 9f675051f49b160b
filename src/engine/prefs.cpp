/*
 * Holds the preferences in memory, one slot for each declared key, and passes changes on to a
 * SaveStore. Loaded values go through adopt, which checks them against the key's form and keeps
 * undeclared names aside in strangers_. Setting or adding changes a slot and lists it in changed_,
 * and commit later sends the latest value of every listed slot. A put skips that wait and writes
 * its one value at once.
 */
#include "engine/prefs.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

constexpr std::string_view struckOut = "-";

/// Far enough for any date, and near enough that two stamps can be subtracted.
constexpr std::int64_t stampLimit = std::numeric_limits<std::int64_t>::max() / 4;

/// Says what is wrong with a value, if anything.
std::optional<std::string> faultOf(const KeyRegistry::Entry& key, const SavedValue& value) {
    using Form = KeyRegistry::Form;
    const auto holds = [&key](const char* what) { return "the key " + key.name + " holds " + what; };
    const auto* text = std::get_if<std::string>(&value);

    if (key.form == Form::Integer && text) return holds("text in place of an integer");
    if (key.form == Form::Any || key.form == Form::Integer) return {};
    if (key.form == Form::OptionalAmount && text && *text == struckOut) return {};

    // An amount may be saved as text or as an integer, and both have to pass the same limits
    // below.
    const OptionalAmount amount = text ? parseAmount(*text) : Amount(std::get<std::int64_t>(value));
    if (!amount) return holds("no decimal integer");
    if (*amount < 0) return holds("a negative amount");
    if (key.most && *amount > *key.most) return holds("a number that no game reaches");
    return {};
}

} // namespace

const std::string& Prefs::Slot::asText() const {
    // The amount is the truth while the text is stale. Converting only on demand lets many
    // additions in a row cost a single conversion to digits.
    if (textIsStale) text = amount.get_str();
    textIsStale = false;
    return text;
}

std::optional<SavedValue> Prefs::Slot::saved() const {
    if (holds == Holds::Nothing) return {};
    return holds == Holds::Integer ? SavedValue(integer) : SavedValue(asText());
}

// The slots are counted once, here, so every key must be declared before a Prefs is made.
Prefs::Prefs(SaveStore& store) : store_(store), slots_(KeyRegistry::entries().size()) {
    for (std::size_t slot = 0; slot < slots_.size(); ++slot) slotByName_[KeyRegistry::entries()[slot].name] = slot;
    for (const auto& [name, value] : store.load()) {
        if (const auto fault = adopt(name, value)) throw store.damaged(*fault);
    }
}

std::optional<std::string> Prefs::adopt(const std::string& name, const std::optional<SavedValue>& value) {
    const auto known = slotByName_.find(name);
    if (known == slotByName_.end()) {
        // Names that no key declares are kept unchecked, and all() still returns them. The old
        // value is erased first because emplace would not replace it.
        strangers_.erase(name);
        if (value) strangers_.emplace(name, *value);
        return {};
    }

    Slot slot;
    // A slot with an unsaved change is still listed in changed_. Without its flag, the next change
    // would list it a second time.
    slot.changed = slots_[known->second].changed;
    if (value) {
        const KeyRegistry::Entry& key = KeyRegistry::entries()[known->second];
        // Returning before the slot is replaced leaves the earlier value in place when the new one
        // is refused.
        if (auto fault = faultOf(key, *value)) return fault;
        if (const auto* number = std::get_if<std::int64_t>(&*value)) {
            slot.holds = Slot::Holds::Integer;
            slot.integer = saturated(*number);
            slot.text = std::to_string(*number);
        } else {
            slot.holds = Slot::Holds::Text;
            slot.text = std::get<std::string>(*value);
        }
        if (key.form == KeyRegistry::Form::Amount || key.form == KeyRegistry::Form::OptionalAmount) {
            // An amount that was saved as an integer is held as text from here on, so a saved 5 is
            // written back as "5". A struck-out amount counts as 0.
            slot.holds = Slot::Holds::Text;
            slot.amount = parseAmount(slot.text).value_or(0);
        }
    }
    slots_[known->second] = std::move(slot);
    return {};
}

std::optional<Timestamp> Prefs::get(StampKey key) const {
    const std::string& digits = text(key);
    const char* const end = digits.data() + digits.size();
    std::int64_t count = 0;
    const auto [stop, error] = std::from_chars(digits.data(), end, count);
    // The number must take up the whole text: "12x" gives no stamp, and neither does an empty text
    // or a count too large for 64 bits.
    if (error != std::errc{} || stop != end) return {};
    return stampOrigin + Timestamp::duration(std::clamp(count, -stampLimit, stampLimit));
}

void Prefs::set(IntKey key, int value) {
    Slot& slot = slots_[key.slot()];
    // What the slot holds is compared as well as the value, so setting an unset key to 0 still
    // counts as a change and gets saved.
    if (slot.holds == Slot::Holds::Integer && slot.integer == value) return;
    slot.integer = value;
    markChanged(key.slot(), Slot::Holds::Integer);
}

void Prefs::set(AmountKey key, const Amount& value) {
    Slot& slot = slots_[key.slot()];
    if (slot.holds == Slot::Holds::Text && slot.amount == value) return;
    slot.amount = value;
    amountChanged(key.slot());
}

void Prefs::set(Key<OptionalAmount> key, const OptionalAmount& value) {
    setText(key.slot(), value ? value->get_str() : struckOut);
}

void Prefs::set(StampKey key, Timestamp value) {
    setText(key.slot(), std::to_string((value - stampOrigin).count()));
}

void Prefs::fill(const IntKeys& keys, int value) {
    for (const IntKey key : keys) set(key, value);
}

void Prefs::add(AmountKey key, const Amount& step) {
    Slot& slot = slots_[key.slot()];
    // Adding 0 to an unset key goes on, which leaves it holding a saved "0" where it held nothing.
    if (slot.holds == Slot::Holds::Text && step == 0) return;
    slot.amount += step;
    amountChanged(key.slot());
}

void Prefs::setText(std::size_t slot, std::string_view value) {
    if (slots_[slot].holds == Slot::Holds::Text && slots_[slot].text == value) return;
    slots_[slot].text = value;
    markChanged(slot, Slot::Holds::Text);
}

void Prefs::amountChanged(std::size_t slot) {
    slots_[slot].textIsStale = true;
    markChanged(slot, Slot::Holds::Text);
}

void Prefs::markChanged(std::size_t slot, Slot::Holds holds) {
    slots_[slot].holds = holds;
    // The flag keeps each slot in the list once: a key set three times before a commit gives one
    // entry, with the last value.
    if (!slots_[slot].changed) changed_.push_back(slot);
    slots_[slot].changed = true;
}

void Prefs::deleteAll() {
    // This clears the changed flags too, in step with the emptied list, so a key set afterwards is
    // listed again.
    std::ranges::fill(slots_, Slot{});
    strangers_.clear();
    changed_.clear();
    deleted_ = true;
}

void Prefs::commit() {
    // A deletion has to reach the store even when no key was set after it.
    if (changed_.empty() && !deleted_) return;
    SaveChanges changes{deleted_, {}};
    changes.entries.reserve(changed_.size());
    for (const std::size_t slot : changed_) {
        changes.entries.push_back({KeyRegistry::entries()[slot].name, slots_[slot].saved()});
    }
    store_.commit(changes);

    // Cleared only after the store has returned. If it throws, the changes stay listed and the
    // next commit sends them again.
    for (const std::size_t slot : changed_) slots_[slot].changed = false;
    changed_.clear();
    deleted_ = false;
}

SavedValues Prefs::all() const {
    SavedValues values = strangers_;
    for (const auto& [name, slot] : slotByName_) {
        if (const auto value = slots_[slot].saved()) values.emplace(name, *value);
    }
    return values;
}

std::optional<SavedValue> Prefs::find(std::string_view name) const {
    // A declared name is answered by its slot alone, even when that holds nothing.
    if (const auto known = slotByName_.find(name); known != slotByName_.end()) return slots_[known->second].saved();
    if (const auto stranger = strangers_.find(name); stranger != strangers_.end()) return stranger->second;
    return {};
}

void Prefs::put(const std::string& name, const std::optional<SavedValue>& value) {
    // The value is checked before anything is written, so a refused one reaches neither the slot
    // nor the store. An absent value empties the slot, and the store is given the name without a
    // value.
    if (const auto fault = adopt(name, value)) throw SaveError(*fault);
    store_.commit({false, {{name, value}}});
}

} // namespace engine
