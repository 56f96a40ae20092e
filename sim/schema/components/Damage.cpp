/*
 * Builds hits from other hits: one path duplicates a hit together with its lists, the other cuts
 * an area hit down to a plain one that keeps the same list handles.
 */
#include "sim/schema/components/Damage.h"

#include <utility>

#include "sim/schema/components/AreaDamage.h"

namespace Halvrek::Systems {

namespace {
template <class E>
SimKit::FrameListPtr<E> CopyElements(SimKit::Frame& frame, SimKit::FrameListPtr<E> source) {
    SimKit::FrameList<E> from = frame.ResolveList(source);
    const int32_t count = from.Count();
    // The requested capacity is never zero: a source of 3 elements asks for 3, an empty one for 8.
    SimKit::FrameList<E> to = frame.AllocateList<E>(count > 0 ? count : 8);
    for (int32_t i = 0; i < count; ++i) to.Add(from.Get(i));
    return to.Ptr();
}
}  // namespace

Damage Damage::CopyWithNewValue(SimKit::Frame& frame, const Damage& damage, SimKit::FixedPoint value) {
    Damage copy = damage;
    copy.Value = value;
    // The memberwise copy still holds the source's handles; without these two replacements, a
    // change to a list of the copy would show in the source.
    copy.RoshamboModifiersPtr = CopyElements(frame, damage.RoshamboModifiersPtr);
    copy.KillTypesPtr = CopyElements(frame, damage.KillTypesPtr);
    return copy;
}

namespace {
template <size_t... I>
void CopyDamageFields(const AreaDamage& from, Damage& to, std::index_sequence<I...>) {
    // Fields are paired by index, so a renamed or reordered entry stops the build instead of
    // filling the wrong member.
    static_assert(((SimKit::Detail::NameOf(SimKit::FieldAt<I>(Damage::Fields)) ==
                    SimKit::Detail::NameOf(SimKit::FieldAt<I>(AreaDamage::Fields))) &&
                   ...),
                  "an area damage starts with the fields of a damage, in the same order");
    ((to.*SimKit::Detail::MemberOf(SimKit::FieldAt<I>(Damage::Fields)) =
          from.*SimKit::Detail::MemberOf(SimKit::FieldAt<I>(AreaDamage::Fields))),
     ...);
}
}  // namespace

AreaDamage::operator Damage() const {
    Damage d;
    CopyDamageFields(*this, d, std::make_index_sequence<SimKit::FieldCount<Damage>>{});
    return d;
}

}  // namespace Halvrek::Systems
