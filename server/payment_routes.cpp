// The payment server's routes on the local server: JSON POSTs under /app-korvanda/. The kind of a
// request for fault rules is the rest of its path ("appLogin", "standin/pay", ...).
#include <httplib.h>

#include "server/local_server.h"

namespace kitchen_server {

void LocalServer::AddPaymentRoutes(httplib::Server& http) {
    http.Post(std::string(kPaymentPrefix) + "(.+)", [this](const httplib::Request& req, httplib::Response& res) {
        std::string request = req.matches.size() > 1 ? std::string(req.matches[1]) : std::string();
        if (!ApplyFault(request, req, res)) {
            Reply r = Payments().Handle(request, req.body);
            res.status = r.status;
            res.set_content(r.body, r.contentType);
        }
        // Only names of our own go to the log: the path is the client's text.
        bool known = request == "appLogin" || request == "appCreateOrder" || request == "queryOrder" ||
                     request == "checkToken" || request == "standin/pay";
        options_.log("POST " + std::string(kPaymentPrefix) + (known ? request : std::string("?")) + " -> " +
                     std::to_string(res.status));
    });
}

}  // namespace kitchen_server
