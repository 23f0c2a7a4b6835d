#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "Engine/Core/Errors.h"
#include "Tornel/Patterns/MemberList.h"

/// Reaches by name what a class has put in its member list: fields, properties, and functions listed as
/// `member("Name", &Class::Name)`. The list of a class's static members is `ListStaticMembers`; pass Statics<Class>
/// in place of an object to search it.
namespace Cinder::Tornel::ReflectionExtensions {

template <class Class>
struct Statics {
    template <class Visitor>
    void ListMembers(Visitor& member) const {
        Class::ListStaticMembers(member);
    }
};

/// Hands `Use` each listed member of the wanted name: a Property's or a plain one's, as Name says.
template <class Name, class Action>
struct MemberSearch {
    template <class Member, class... Limits>
    void operator()(std::string_view name, Member&& member, const Limits&...) {
        if (!std::is_same_v<Name, Property> && name == Wanted) Use(member);
    }

    template <class Member, class... Limits>
    void operator()(Property property, Member&& member, const Limits&...) {
        if (std::is_same_v<Name, Property> && property.Name == Wanted) Use(member);
    }

    template <class Member>
    void Required(std::string_view name, Member& member) {
        (*this)(name, member);
    }

    std::string_view Wanted;
    Action Use;
};

template <class Name, class T, class Object>
T* FetchMember(Object& object, std::string_view name) {
    T* found = nullptr;
    const auto take = [&found]<class Member>([[maybe_unused]] Member& member) {
        if constexpr (std::is_same_v<Member, T>) found = &member;
    };
    MemberSearch<Name, decltype(take)> search{name, take};
    object.ListMembers(search);
    return found;
}

/// Null when there is none of that name and of type T.
template <class T, class Object>
T* FetchField(Object&& object, std::string_view name) {
    return FetchMember<std::string_view, T>(object, name);
}

template <class T, class Object>
T* FetchProperty(Object&& object, std::string_view name) {
    return FetchMember<Property, T>(object, name);
}

/// Throws KeyNotFoundError when no function of that name takes these arguments and gives a Result.
template <class Result = void, class Object, class... Args>
Result CallMethod(Object&& object, std::string_view name, Args&&... args) {
    std::function<Result()> call;
    const auto bind = [&]<class Member>([[maybe_unused]] Member& method) {
        if constexpr (std::is_invocable_r_v<Result, Member, Object&, Args&...>) {
            call = [&, method] { return std::invoke(method, object, args...); };
        } else if constexpr (std::is_invocable_r_v<Result, Member, Args&...>) {
            call = [&, method] { return method(args...); };
        }
    };
    MemberSearch<std::string_view, decltype(bind)> search{name, bind};
    object.ListMembers(search);
    if (!call) throw KeyNotFoundError("No such method: " + std::string(name));
    return call();
}

template <class T, class... Args>
std::unique_ptr<T> CreateInstance(Args&&... args) {
    return std::make_unique<T>(std::forward<Args>(args)...);
}

}  // namespace Cinder::Tornel::ReflectionExtensions
