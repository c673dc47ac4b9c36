#pragma once
// The local payment server: the publisher's JSON requests under /app-korvanda/ (appLogin,
// appCreateOrder, queryOrder), a token check, and the pay confirmation of the stand-in payment app.
// It prices orders itself from the game's product tables and refuses an amount that differs. Its
// tables live in the server's SQLite file beside the function server's; every statement binds its
// values.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "server/function_service.h"

struct sqlite3;

namespace kitchen_server {

inline constexpr const char* kPaymentPrefix = "/app-korvanda/";

struct PaymentProduct {
    std::string id;  // goods id
    int64_t amount = 0;  // fen
};

struct PaymentOrder {
    std::string orderId, openId, productId, prepayId, sign;
    int64_t uid = 0, amount = 0, createdMs = 0;
    int status = 1;
};

class PaymentService {
public:
    // Order states answered by queryOrder.
    static constexpr int kNotPaid = 1;
    static constexpr int kPaid = 2;
    static constexpr int kClosed = 3;
    static constexpr int kRefunded = 4;
    static constexpr int64_t kTokenLifetimeMs = 7LL * 24 * 3600 * 1000;
    // The longest free texts an order or a sign-in may carry (bytes of UTF-8); a longer one is
    // refused with code 400, so what one order stores stays small whatever a client sends.
    static constexpr size_t kMaxTitleBytes = 128;
    static constexpr size_t kMaxDescBytes = 512;
    static constexpr size_t kMaxOsBytes = 32;
    static constexpr size_t kMaxCodeBytes = 128;
    // A request body over this is refused (code 413) before it is read as JSON (--max-body).
    size_t maxBodyBytes = 4 * 1024 * 1024;

    // Opens (and creates) its tables in the store file at `path`.
    static std::unique_ptr<PaymentService> Open(const std::string& path, Clock clock,
                                                std::map<std::string, PaymentProduct> products, std::string* error);
    ~PaymentService();

    // The request named by the last path segment; an unknown name answers 404.
    Reply Handle(std::string_view request, std::string_view body);

    // Every table of `folder` with the columns "price" and "goodsID" gives products.
    static std::map<std::string, PaymentProduct> LoadProductTables(const std::string& folder, std::string* error);
    // fen from a decimal price text: ×100, rounded to the nearest, ties to even.
    static int64_t AmountOf(std::string_view priceText);

    std::optional<PaymentOrder> FindOrder(const std::string& orderId);
    bool SetOrderStatus(const std::string& orderId, int status);
    const std::map<std::string, PaymentProduct>& products() const { return products_; }

    std::string merchantId = "1900000109";

private:
    PaymentService(sqlite3* db, Clock clock, std::map<std::string, PaymentProduct> products)
        : db_(db), clock_(std::move(clock)), products_(std::move(products)) {}
    Reply AppLogin(const std::string& body);
    Reply CheckToken(const std::string& body);
    Reply CreateOrder(const std::string& body);
    Reply QueryOrder(const std::string& body);
    Reply StandInPay(const std::string& body);

    sqlite3* db_;
    Clock clock_;
    std::map<std::string, PaymentProduct> products_;
    std::mutex mutex_;
};

}  // namespace kitchen_server
