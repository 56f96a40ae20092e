#pragma once
// Typed signals between services. A signal type is declared in a scope's hub before use, in one of
// four forms: optional (firing with no subscriber is silent), plain (firing with no subscriber gets
// the hub's missing-subscriber response), with id (a primitive or enum value told apart by a text id)
// and asynchronous (queued and delivered at the Update of a later frame, in firing order). A scene
// hub chains to the application hub: it sees both scopes' declarations, and the subscriptions made
// through it end when it is destroyed. Firing calls the subscribers synchronously, in subscription
// order, over a snapshot of the list (a subscriber added meanwhile is not called; one removed
// meanwhile is skipped). Main thread only.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/tasks/FrameLoop.h"
#include "platform/msgpack/TypeName.h"

namespace Halvrek::Signals {

// Firing or subscribing to a signal no scope in reach declares, or declaring one twice.
class SignalException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class MissingSubscriberResponse { Ignore, Log, Throw };

namespace Detail {
struct Subscriber {
    std::function<void(const void*)> callback;
    bool alive = true;
};
struct Declaration {
    std::string name; // type name, plus the id when there is one
    bool optional = false;
    bool async = false;
    std::vector<std::shared_ptr<Subscriber>> subscribers;
};
} // namespace Detail

// Ends its subscription when destroyed or disposed.
class SignalSubscription {
public:
    SignalSubscription() = default;
    SignalSubscription(SignalSubscription&&) noexcept = default;
    SignalSubscription& operator=(SignalSubscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            subscriber_ = std::move(other.subscriber_);
        }
        return *this;
    }
    ~SignalSubscription() { Dispose(); }
    void Dispose() {
        if (auto s = subscriber_.lock()) s->alive = false;
        subscriber_.reset();
    }
    [[nodiscard]] bool Active() const {
        auto s = subscriber_.lock();
        return s && s->alive;
    }

private:
    friend class SignalHub;
    explicit SignalSubscription(std::weak_ptr<Detail::Subscriber> s) : subscriber_(std::move(s)) {}
    std::weak_ptr<Detail::Subscriber> subscriber_;
};

class SignalHub {
public:
    // The application hub; a scene hub passes the application's as parent.
    SignalHub(Tasks::FrameLoop& loop, std::string scopeName, SignalHub* parent = nullptr);
    ~SignalHub();
    SignalHub(const SignalHub&) = delete;
    SignalHub& operator=(const SignalHub&) = delete;

    [[nodiscard]] const std::string& ScopeName() const { return scopeName_; }
    void SetMissingSubscriberResponse(MissingSubscriberResponse response) { missingResponse_ = response; }

    // Declaration forms. A declaration is plain and synchronous unless said otherwise.
    class DeclarationBuilder {
    public:
        DeclarationBuilder& OptionalSubscriber() {
            declaration_->optional = true;
            return *this;
        }
        DeclarationBuilder& RunAsync() {
            declaration_->async = true;
            return *this;
        }

    private:
        friend class SignalHub;
        explicit DeclarationBuilder(Detail::Declaration* d) : declaration_(d) {}
        Detail::Declaration* declaration_;
    };
    template <class S>
    DeclarationBuilder DeclareSignal() {
        return Declare(typeid(S), "", Wire::DottedTypeName(typeid(S)));
    }
    // A value signal of a primitive or enum type under an id ("UpdateUserId", "OnApplicationFocus").
    template <class V>
    DeclarationBuilder DeclareSignalWithId(std::string_view id) {
        return Declare(typeid(V), std::string(id), Wire::DottedTypeName(typeid(V)) + " \"" + std::string(id) + "\"");
    }

    template <class S>
    [[nodiscard]] bool IsDeclared() const {
        return Find(typeid(S), "") != nullptr;
    }
    template <class V>
    [[nodiscard]] bool IsDeclaredWithId(std::string_view id) const {
        return Find(typeid(V), id) != nullptr;
    }

    template <class S>
    [[nodiscard]] SignalSubscription Subscribe(std::function<void(const S&)> callback) {
        return SubscribeErased(typeid(S), "", Wire::DottedTypeName(typeid(S)), Erase<S>(std::move(callback)));
    }
    // A subscriber that takes no arguments.
    template <class S>
    [[nodiscard]] SignalSubscription Subscribe(std::function<void()> callback) {
        return Subscribe<S>(std::function<void(const S&)>([cb = std::move(callback)](const S&) { cb(); }));
    }
    template <class V>
    [[nodiscard]] SignalSubscription SubscribeId(std::string_view id, std::function<void(const V&)> callback) {
        return SubscribeErased(typeid(V), id, Wire::DottedTypeName(typeid(V)), Erase<V>(std::move(callback)));
    }

    // Throws SignalException when the type is not declared in reach.
    template <class S>
    void Fire(const S& signal) {
        FireErased(typeid(S), "", Wire::DottedTypeName(typeid(S)), std::make_shared<S>(signal));
    }
    template <class S>
    void Fire() {
        Fire(S{});
    }
    template <class V>
    void FireId(std::string_view id, const V& value) {
        FireErased(typeid(V), id, Wire::DottedTypeName(typeid(V)), std::make_shared<V>(value));
    }

    // Asynchronous signals waiting for delivery.
    [[nodiscard]] size_t QueuedCount() const { return queue_.size(); }

private:
    using Key = std::pair<std::type_index, std::string>;
    template <class S>
    static std::function<void(const void*)> Erase(std::function<void(const S&)> callback) {
        return [cb = std::move(callback)](const void* p) { cb(*static_cast<const S*>(p)); };
    }

    DeclarationBuilder Declare(std::type_index type, std::string id, std::string name);
    [[nodiscard]] Detail::Declaration* Find(std::type_index type, std::string_view id) const;
    Detail::Declaration& Require(std::type_index type, std::string_view id, const std::string& typeName,
                                 const char* what) const;
    SignalSubscription SubscribeErased(std::type_index type, std::string_view id, const std::string& typeName,
                                       std::function<void(const void*)> callback);
    void FireErased(std::type_index type, std::string_view id, const std::string& typeName,
                    std::shared_ptr<const void> signal);
    void Deliver(Detail::Declaration& declaration, const void* signal);
    void DeliverQueued();

    struct Queued {
        std::weak_ptr<Detail::Declaration> declaration;
        std::shared_ptr<const void> signal;
        int64_t firedInFrame;
    };

    Tasks::FrameLoop* loop_;
    std::string scopeName_;
    SignalHub* parent_;
    MissingSubscriberResponse missingResponse_ = MissingSubscriberResponse::Log;
    std::map<Key, std::shared_ptr<Detail::Declaration>, std::less<>> declarations_;
    // Every subscription made through this hub, ended with it (also those on parent declarations).
    std::vector<std::weak_ptr<Detail::Subscriber>> ownSubscriptions_;
    std::deque<Queued> queue_;
    Tasks::FrameHook delivery_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace Halvrek::Signals
