#pragma once

#include <exception>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

// The result of an operation that can fail: its value, or the error that prevented it. Errors
// travel as values, never as exceptions. The interface is that of std::expected, which the
// compilers of every build here do not all provide yet; where they do, these become aliases.
namespace torvex {

template <typename E>
class Unexpected;

namespace detail {

template <typename U>
inline constexpr bool kIsUnexpected = false;
template <typename E>
inline constexpr bool kIsUnexpected<Unexpected<E>> = true;

// An argument an error of type E can be made from, and an error it can be copied from.
template <typename From, typename E>
concept ErrorSource = std::is_constructible_v<E, From>;
template <typename From, typename E>
concept ErrorCopySource = std::is_constructible_v<E, const From&>;

// An argument a value of type T can be made from, other than a result or an error.
template <typename U, typename T, typename Result>
concept ValueSource =
    std::is_constructible_v<T, U> && !std::is_same_v<std::remove_cvref_t<U>, Result> &&
    !kIsUnexpected<std::remove_cvref_t<U>>;

}  // namespace detail

// The error of a failed operation, as handed back: `return Unexpected(error);`.
template <typename E>
class Unexpected {
  public:
    template <detail::ErrorSource<E> G = E>
    explicit Unexpected(G&& error) : m_error(std::forward<G>(error)) {}

    const E& error() const& noexcept { return m_error; }
    E& error() & noexcept { return m_error; }
    E&& error() && noexcept { return std::move(m_error); }

  private:
    E m_error;
};

template <typename E>
Unexpected(E) -> Unexpected<E>;

// Thrown when the value of a result that holds an error is asked for: a fault of the caller,
// which should have looked first.
class BadExpectedAccess : public std::exception {
  public:
    const char* what() const noexcept override { return "the value of a failed result was read"; }
};

template <typename T, typename E>
class [[nodiscard]] Expected {
  public:
    using value_type = T;
    using error_type = E;

    template <detail::ValueSource<T, Expected> U = T>
    explicit(!std::is_convertible_v<U, T>) Expected(U&& value)
        : m_content(std::in_place_index<0>, std::forward<U>(value)) {}

    template <detail::ErrorCopySource<E> G>
    explicit(!std::is_convertible_v<const G&, E>) Expected(const Unexpected<G>& failure)
        : m_content(std::in_place_index<1>, failure.error()) {}

    template <detail::ErrorSource<E> G>
    explicit(!std::is_convertible_v<G, E>) Expected(Unexpected<G>&& failure)
        : m_content(std::in_place_index<1>, std::move(failure).error()) {}

    bool has_value() const noexcept { return m_content.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    T& value() & { return Checked(*this); }
    const T& value() const& { return Checked(*this); }
    T&& value() && { return std::move(Checked(*this)); }

    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    E& error() & { return std::get<1>(m_content); }
    const E& error() const& { return std::get<1>(m_content); }
    E&& error() && { return std::get<1>(std::move(m_content)); }

  private:
    template <typename Self>
    static auto& Checked(Self& self) {
        if (!self.has_value()) {
            throw BadExpectedAccess();
        }
        return std::get<0>(self.m_content);
    }

    // By position, so that a value and an error of one type stay apart.
    std::variant<T, E> m_content;
};

// An operation that either succeeds with nothing to hand back or fails with an error.
template <typename E>
class [[nodiscard]] Expected<void, E> {
  public:
    using value_type = void;
    using error_type = E;

    Expected() = default;

    template <detail::ErrorCopySource<E> G>
    explicit(!std::is_convertible_v<const G&, E>) Expected(const Unexpected<G>& failure)
        : m_error(failure.error()) {}

    template <detail::ErrorSource<E> G>
    explicit(!std::is_convertible_v<G, E>) Expected(Unexpected<G>&& failure)
        : m_error(std::move(failure).error()) {}

    bool has_value() const noexcept { return !m_error.has_value(); }
    explicit operator bool() const noexcept { return has_value(); }

    void value() const {
        if (!has_value()) {
            throw BadExpectedAccess();
        }
    }
    void operator*() const { value(); }

    E& error() & { return m_error.value(); }
    const E& error() const& { return m_error.value(); }
    E&& error() && { return std::move(m_error).value(); }

  private:
    std::optional<E> m_error;  // empty on success
};

}  // namespace torvex
