#pragma once
// The one error type of the wire layer. Readers and formatters raise it with the texts the peers know;
// MessagePackSerializer's entry points wrap it once more with the requested type's name.
#include <stdexcept>
#include <string>

namespace Halvrek::Wire {

enum class MessagePackErrorKind {
    EndOfData,          // input ends inside a value, or a header claims more than can follow
    UnexpectedCode,     // a value of a MessagePack type the target does not accept
    Overflow,           // an integer that does not fit the target
    DepthExceeded,      // nesting deeper than the allowed depth
    NilForValueRecord,  // nil where a value-type record is expected
    InvalidExtension,   // a timestamp extension of another type or length, or out of range
    InvalidPolymorphic, // envelope with a wrong count, an unknown id, or an unregistered type
    InvalidCast,        // an envelope whose type is not the declared one
    DuplicateKey,       // a dictionary whose input repeats a key
    UnknownType,        // a type name that names no known type
    NotSupported,       // a value that has no wire form (an untagged record)
    InvalidData,        // anything else malformed (bad stored generator state, ...)
    Wrapped,            // the entry point's "Failed to deserialize ..." around one of the above
};

class MessagePackSerializationException : public std::runtime_error {
public:
    MessagePackSerializationException(MessagePackErrorKind kind, const std::string& message,
                                      std::string innerMessage = {},
                                      MessagePackErrorKind innerKind = MessagePackErrorKind::Wrapped)
        : std::runtime_error(message), kind_(kind), inner_(std::move(innerMessage)), innerKind_(innerKind) {}

    [[nodiscard]] MessagePackErrorKind Kind() const { return kind_; }
    // For a wrapped error: the underlying error's text and kind; the error's own otherwise.
    [[nodiscard]] const std::string& InnerMessage() const { return inner_; }
    [[nodiscard]] MessagePackErrorKind InnerKind() const { return kind_ == MessagePackErrorKind::Wrapped ? innerKind_ : kind_; }

private:
    MessagePackErrorKind kind_;
    std::string inner_;
    MessagePackErrorKind innerKind_;
};

} // namespace Halvrek::Wire
