/*
 * Signs players in, prices and records their orders, and confirms payment, keeping accounts,
 * codes, tokens and orders in SQLite tables. Handle takes one JSON request at a time under the
 * mutex and passes it to a private handler, which answers with a Reply. The usual path is
 * appLogin, which gives an open_id and uid, then appCreateOrder, which gives a prepayId and sign,
 * then standin/pay, which marks that order paid; queryOrder reads the status at any point after
 * creation. LoadProductTables builds a price list to hand to Open.
 */
#include "server/payment_service.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <vector>

namespace kitchen_server {

namespace {

// A single-use statement. When the SQL can't be prepared, s_ stays null and Row and Run return
// false. Bind counts from 1, Text and Int from 0.
class Stmt {
public:
    Stmt(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); }
    ~Stmt() { sqlite3_finalize(s_); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    Stmt& Bind(int i, const std::string& v) {
        sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Stmt& Bind(int i, int64_t v) {
        sqlite3_bind_int64(s_, i, v);
        return *this;
    }
    bool Row() { return s_ && sqlite3_step(s_) == SQLITE_ROW; }
    bool Run() { return s_ && sqlite3_step(s_) == SQLITE_DONE; }
    std::string Text(int c) const {
        const unsigned char* p = sqlite3_column_text(s_, c);
        return p ? std::string(reinterpret_cast<const char*>(p), static_cast<size_t>(sqlite3_column_bytes(s_, c)))
                 : std::string();
    }
    int64_t Int(int c) const { return sqlite3_column_int64(s_, c); }

private:
    sqlite3_stmt* s_ = nullptr;
};

std::string RandomHex(int digits) {
    static constexpr char hex[] = "0123456789abcdef";
    static std::mutex m;
    static std::random_device rd;
    // The device is shared by all threads, so draws are made under the lock; each digit keeps the
    // low 4 bits of one draw.
    std::lock_guard lock(m);
    std::string s;
    for (int i = 0; i < digits; ++i) s += hex[rd() & 15];
    return s;
}

Reply Json(const nlohmann::ordered_json& j, int status = 200) {
    Reply r;
    r.status = status;
    r.body = j.dump();
    return r;
}

// Refusals travel in the body: the HTTP status stays 200 and the client has to read code.
Reply Refuse(int code, const std::string& msg) { return Json({{"code", code}, {"msg", msg}}); }

// A JSON object body, or nothing.
std::optional<nlohmann::json> Object(const std::string& body) {
    auto j = nlohmann::json::parse(body, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    return j;
}

std::string Str(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Only JSON integers count: 600 is taken, while 600.0 and "600" give nothing, as does a missing
// key.
std::optional<int64_t> Int(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    if (it == j.end()) return std::nullopt;
    if (it->is_number_integer()) return it->get<int64_t>();
    return std::nullopt;
}

bool AccountText(const std::string& s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') return false;
    return true;
}

}  // namespace

std::unique_ptr<PaymentService> PaymentService::Open(const std::string& path, Clock clock,
                                                     std::map<std::string, PaymentProduct> products,
                                                     std::string* error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        if (error) *error = "cannot open payment tables in " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_close(db);
        return nullptr;
    }
    // The function server's store writes to the same file through its own connections, so a locked
    // database is retried for up to 5 seconds before a statement fails.
    sqlite3_busy_timeout(db, 5000);
    // The handlers lean on these keys: pay_codes.code makes a code single-use, and the UNIQUE
    // columns keep open_id, uid and prepay_id from repeating. Rows from an earlier run are kept.
    const char* schema =
        "CREATE TABLE IF NOT EXISTS pay_accounts (account TEXT PRIMARY KEY, open_id TEXT UNIQUE NOT NULL,"
        " uid INTEGER UNIQUE NOT NULL);"
        "CREATE TABLE IF NOT EXISTS pay_codes (code TEXT PRIMARY KEY, used_ms INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS pay_tokens (token TEXT PRIMARY KEY, open_id TEXT NOT NULL,"
        " expires_ms INTEGER NOT NULL);"
        "CREATE TABLE IF NOT EXISTS pay_orders (order_id TEXT PRIMARY KEY, open_id TEXT NOT NULL,"
        " uid INTEGER NOT NULL, product_id TEXT NOT NULL, amount INTEGER NOT NULL, title TEXT, descr TEXT,"
        " os TEXT, status INTEGER NOT NULL, prepay_id TEXT UNIQUE NOT NULL, sign TEXT NOT NULL,"
        " created_ms INTEGER NOT NULL, paid_ms INTEGER);";
    char* msg = nullptr;
    if (sqlite3_exec(db, schema, nullptr, nullptr, &msg) != SQLITE_OK) {
        if (error) *error = std::string("cannot create payment tables: ") + (msg ? msg : "?");
        sqlite3_free(msg);
        sqlite3_close(db);
        return nullptr;
    }
    return std::unique_ptr<PaymentService>(new PaymentService(db, std::move(clock), std::move(products)));
}

PaymentService::~PaymentService() { sqlite3_close(db_); }

Reply PaymentService::Handle(std::string_view request, std::string_view body) {
    if (body.size() > maxBodyBytes) return Refuse(413, "请求内容过大");
    // Held for the whole request, so no other request here can come between a handler's read and
    // the write that depends on it. The mutex isn't recursive: handlers must not call FindOrder or
    // SetOrderStatus, which lock it too.
    std::lock_guard lock(mutex_);
    std::string b(body);
    if (request == "appLogin") return AppLogin(b);
    if (request == "appCreateOrder") return CreateOrder(b);
    if (request == "queryOrder") return QueryOrder(b);
    if (request == "checkToken") return CheckToken(b);
    if (request == "standin/pay") return StandInPay(b);
    return Json({{"code", 404}, {"msg", "unknown request"}}, 404);
}

Reply PaymentService::AppLogin(const std::string& body) {
    auto j = Object(body);
    if (!j) return Refuse(400, "请求无效");
    // The stand-in app's codes are "<account>.<nonce>"; each is good for one sign-in.
    std::string code = Str(*j, "code");
    if (code.size() > kMaxCodeBytes) return Refuse(40029, "invalid code");
    size_t dot = code.find('.');
    std::string account = dot == std::string::npos ? std::string() : code.substr(0, dot);
    // The nonce needs at least 8 bytes: "amy.12345678" has size 12 and dot 3, and 12 - 3 = 9
    // passes. Without a dot the account is empty and the test ends before the subtraction.
    if (!AccountText(account) || code.size() - dot < 9) return Refuse(40029, "invalid code");
    int64_t now = clock_();
    // The insert is check and mark in one: the primary key rejects a code seen before. It comes
    // before the account work, so a code is spent even if a later step fails.
    if (!Stmt(db_, "INSERT INTO pay_codes (code, used_ms) VALUES (?, ?)").Bind(1, code).Bind(2, now).Run())
        return Refuse(40163, "code been used");
    std::string openId;
    int64_t uid = 0;
    {
        Stmt find(db_, "SELECT open_id, uid FROM pay_accounts WHERE account = ?");
        find.Bind(1, account);
        if (find.Row()) {
            openId = find.Text(0);
            uid = find.Int(1);
        }
    }
    if (openId.empty()) {
        // Numbers follow the highest uid in use: an empty table gives 100000 + 1 = 100001, the
        // next account 100002.
        Stmt next(db_, "SELECT COALESCE(MAX(uid), 100000) + 1 FROM pay_accounts");
        uid = next.Row() ? next.Int(0) : 100001;
        openId = "o" + RandomHex(27);
        if (!Stmt(db_, "INSERT INTO pay_accounts (account, open_id, uid) VALUES (?, ?, ?)")
                 .Bind(1, account).Bind(2, openId).Bind(3, uid).Run())
            return Refuse(500, "服务器错误");
    }
    std::string token = RandomHex(32);
    Stmt(db_, "INSERT INTO pay_tokens (token, open_id, expires_ms) VALUES (?, ?, ?)")
        .Bind(1, token).Bind(2, openId).Bind(3, now + kTokenLifetimeMs).Run();
    return Json({{"open_id", openId}, {"uid", uid}, {"token", token}});
}

Reply PaymentService::CheckToken(const std::string& body) {
    auto j = Object(body);
    if (!j) return Refuse(400, "请求无效");
    // The comparison is strict, so a token is already invalid at the millisecond it expires.
    // Expired and unknown tokens get the same answer.
    Stmt find(db_, "SELECT open_id FROM pay_tokens WHERE token = ? AND expires_ms > ?");
    find.Bind(1, Str(*j, "token")).Bind(2, clock_());
    if (!find.Row()) return Json({{"valid", false}});
    return Json({{"valid", true}, {"open_id", find.Text(0)}});
}

Reply PaymentService::CreateOrder(const std::string& body) {
    auto j = Object(body);
    if (!j) return Refuse(400, "请求无效");
    std::string openId = Str(*j, "open_id"), productId = Str(*j, "product_id");
    auto uid = Int(*j, "uid");
    auto amount = Int(*j, "amount");
    // Tests presence, not value: a uid or amount of 0 passes here and is judged against the
    // account and the price below.
    if (openId.empty() || !uid || productId.empty() || !amount) return Refuse(400, "请求无效");
    std::string title = Str(*j, "title"), desc = Str(*j, "desc"), os = Str(*j, "os");
    // Limits count bytes, not characters: 42 Chinese characters of 3 bytes make 126 and fit, 43
    // make 129 and are refused.
    if (title.size() > kMaxTitleBytes) return Refuse(400, "title 过长");
    if (desc.size() > kMaxDescBytes) return Refuse(400, "desc 过长");
    if (os.size() > kMaxOsBytes) return Refuse(400, "os 过长");
    {
        Stmt user(db_, "SELECT uid FROM pay_accounts WHERE open_id = ?");
        user.Bind(1, openId);
        if (!user.Row() || user.Int(0) != *uid) return Refuse(2, "用户不存在");
    }
    auto product = products_.find(productId);
    if (product == products_.end()) return Refuse(3, "商品不存在");
    // The price is ours: an order for any other amount is refused.
    if (*amount != product->second.amount) return Refuse(4, "金额不符");
    int64_t now = clock_();
    std::string orderId = "KO" + std::to_string(now) + RandomHex(8);
    std::string prepayId = "wx" + RandomHex(30);
    std::string nonce = RandomHex(32);
    // Random, not computed from the order's fields: it is stored with the order, and StandInPay
    // only compares it. The nonce is returned but not kept.
    std::string sign = RandomHex(64);
    if (!Stmt(db_,
              "INSERT INTO pay_orders (order_id, open_id, uid, product_id, amount, title, descr, os, status,"
              " prepay_id, sign, created_ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
             .Bind(1, orderId).Bind(2, openId).Bind(3, *uid).Bind(4, productId).Bind(5, *amount)
             .Bind(6, title).Bind(7, desc).Bind(8, os)
             .Bind(9, static_cast<int64_t>(kNotPaid)).Bind(10, prepayId).Bind(11, sign).Bind(12, now).Run())
        return Refuse(500, "服务器错误");
    return Json({{"code", 0}, {"msg", ""}, {"order_id", orderId}, {"prepayId", prepayId}, {"partnerId", merchantId},
                 {"nonceStr", nonce}, {"timeStamp", std::to_string(now / 1000)}, {"sign", sign}});
}

Reply PaymentService::QueryOrder(const std::string& body) {
    auto j = Object(body);
    if (!j) return Refuse(400, "请求无效");
    // Both ids must match, so another account's order is answered just like one that doesn't
    // exist.
    Stmt find(db_, "SELECT product_id, status FROM pay_orders WHERE order_id = ? AND open_id = ?");
    find.Bind(1, Str(*j, "order_id")).Bind(2, Str(*j, "open_id"));
    if (!find.Row()) return Refuse(5, "订单不存在");
    return Json({{"product_id", find.Text(0)}, {"order_id", Str(*j, "order_id")}, {"status", find.Int(1)}});
}

Reply PaymentService::StandInPay(const std::string& body) {
    auto j = Object(body);
    if (!j) return Refuse(400, "请求无效");
    std::string prepayId = Str(*j, "prepayId"), sign = Str(*j, "sign");
    Stmt find(db_, "SELECT status FROM pay_orders WHERE prepay_id = ? AND sign = ?");
    find.Bind(1, prepayId).Bind(2, sign);
    if (!find.Row()) return Refuse(6, "订单无效");
    int64_t status = find.Int(0);
    // Paying twice succeeds without a write, so a repeated confirmation keeps the first paid_ms.
    if (status == kPaid) return Json({{"code", 0}, {"msg", ""}});
    if (status != kNotPaid) return Refuse(7, "订单已关闭");
    Stmt(db_, "UPDATE pay_orders SET status = ?, paid_ms = ? WHERE prepay_id = ?")
        .Bind(1, static_cast<int64_t>(kPaid)).Bind(2, clock_()).Bind(3, prepayId).Run();
    return Json({{"code", 0}, {"msg", ""}});
}

std::optional<PaymentOrder> PaymentService::FindOrder(const std::string& orderId) {
    // Doesn't go through Handle, so it takes the lock itself. The reads below go by column
    // position and must follow the SELECT list.
    std::lock_guard lock(mutex_);
    Stmt find(db_,
              "SELECT order_id, open_id, product_id, prepay_id, sign, uid, amount, created_ms, status FROM pay_orders"
              " WHERE order_id = ?");
    find.Bind(1, orderId);
    if (!find.Row()) return std::nullopt;
    PaymentOrder o;
    o.orderId = find.Text(0);
    o.openId = find.Text(1);
    o.productId = find.Text(2);
    o.prepayId = find.Text(3);
    o.sign = find.Text(4);
    o.uid = find.Int(5);
    o.amount = find.Int(6);
    o.createdMs = find.Int(7);
    o.status = static_cast<int>(find.Int(8));
    return o;
}

bool PaymentService::SetOrderStatus(const std::string& orderId, int status) {
    std::lock_guard lock(mutex_);
    Stmt up(db_, "UPDATE pay_orders SET status = ? WHERE order_id = ?");
    up.Bind(1, static_cast<int64_t>(status)).Bind(2, orderId);
    // sqlite3_changes reports the connection's last write, so the lock must still be held. An
    // unknown order changes 0 rows and gives false; writing the status it already has counts as 1.
    return up.Run() && sqlite3_changes(db_) > 0;
}

// Works on the digits, without floating point, so ties are exact. "6" gives 600 and ".5" gives 50;
// a sign, a second dot, an empty text or any other character gives -1.
int64_t PaymentService::AmountOf(std::string_view text) {
    size_t dot = text.find('.');
    std::string_view whole = text.substr(0, dot);
    std::string frac = dot == std::string_view::npos ? std::string() : std::string(text.substr(dot + 1));
    if (whole.empty() && frac.empty()) return -1;
    for (char c : whole)
        if (c < '0' || c > '9') return -1;
    for (char c : frac)
        if (c < '0' || c > '9') return -1;
    while (frac.size() < 2) frac += '0';
    int64_t fen = 0;
    for (char c : std::string(whole) + frac.substr(0, 2)) fen = fen * 10 + (c - '0');
    std::string rest = frac.substr(2);
    if (!rest.empty()) {
        // Digits after the second decide: "1.005" leaves 100 and an exact half, even, so 100;
        // "1.015" leaves 101, odd, so 102; "1.0051" is above half, so 101. A rest of "50" is still
        // a half, since only zeros follow the 5.
        bool half = rest[0] == '5' && rest.find_first_not_of('0', 1) == std::string::npos;
        bool above = rest[0] > '5' || (rest[0] == '5' && !half);
        if (above || (half && fen % 2 == 1)) ++fen;
    }
    return fen;
}

std::map<std::string, PaymentProduct> PaymentService::LoadProductTables(const std::string& folder, std::string* error) {
    std::map<std::string, PaymentProduct> out;
    std::error_code ec;
    if (folder.empty()) return out;
    if (!std::filesystem::is_directory(folder, ec)) {
        if (error) *error = "product tables folder " + folder + " is not a folder";
        return out;
    }
    std::vector<std::filesystem::path> files;
    for (auto& entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".txt") files.push_back(entry.path());
    // Directory order is unspecified, and a goods id found again replaces the earlier entry;
    // sorting makes the last path win each time.
    std::sort(files.begin(), files.end());
    for (auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        if (!std::getline(in, line)) continue;
        auto split = [](std::string s) {
            // Binary mode can leave the '\r' of a CRLF ending; kept, it would turn a last column
            // "price" into "price\r" and the name would not match.
            if (!s.empty() && s.back() == '\r') s.pop_back();
            std::vector<std::string> cells;
            std::stringstream ss(s);
            std::string cell;
            while (std::getline(ss, cell, '|')) cells.push_back(cell);
            return cells;
        };
        auto header = split(line);
        // The header row starts with its own marker cell; data rows do not.
        if (!header.empty() && header[0].rfind("##", 0) == 0) header.erase(header.begin());
        // Positions count after the marker is gone: "##|goodsID|price" gives goods 0 and price 1,
        // so the row "g1|6" becomes g1 at 600 fen.
        int price = -1, goods = -1;
        for (size_t i = 0; i < header.size(); ++i) {
            if (header[i] == "price") price = static_cast<int>(i);
            if (header[i] == "goodsID") goods = static_cast<int>(i);
        }
        if (price < 0 || goods < 0) continue;
        while (std::getline(in, line)) {
            auto cells = split(line);
            if (cells.empty() || cells[0].rfind("##", 0) == 0) continue;
            // std::getline drops an empty last cell, so "g1|" has one cell and would be read past
            // its end without this test.
            if (static_cast<int>(cells.size()) <= std::max(price, goods)) continue;
            int64_t amount = AmountOf(cells[static_cast<size_t>(price)]);
            const std::string& id = cells[static_cast<size_t>(goods)];
            // Drops unreadable prices (-1) as well as zero ones, so a loaded product costs at
            // least 1 fen.
            if (id.empty() || amount <= 0) continue;
            out[id] = PaymentProduct{id, amount};
        }
    }
    return out;
}

}  // namespace kitchen_server
