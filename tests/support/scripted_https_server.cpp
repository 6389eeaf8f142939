/*
 * Drives a LoopbackHttpsServer from a shared script: the test queues actions, and the responder,
 * on the server's thread, records each request and pops the next action under the script's mutex.
 */
#include "scripted_https_server.h"

#include <utility>

namespace tallyfin {

ScriptedHttpsServer::ScriptedHttpsServer(const ServerCertificate& certificate, std::uint16_t port)
    : script_(std::make_shared<Script>()),
      server_(
          certificate,
          [script = script_](const ReceivedRequest& request) -> ServerAction {
              const std::lock_guard lock(script->mutex);
              script->received.push_back(request);
              // Notified before the action is chosen, so waitForRequests wakes even for a request
              // the script has no answer for.
              script->arrived.notify_all();
              if (script->actions.empty()) {
                  return ServerReply{.status = 500, .body = {}, .extraHeaderLines = {}};
              }
              ServerAction next = std::move(script->actions.front());
              script->actions.pop_front();
              return next;
          },
          port) {}

void ScriptedHttpsServer::enqueue(ServerAction action) {
    const std::lock_guard lock(script_->mutex);
    script_->actions.push_back(std::move(action));
}

std::vector<ReceivedRequest> ScriptedHttpsServer::received() const {
    const std::lock_guard lock(script_->mutex);
    return script_->received;
}

bool ScriptedHttpsServer::waitForRequests(std::size_t count, std::chrono::seconds patience) const {
    std::unique_lock lock(script_->mutex);
    return script_->arrived.wait_for(lock, patience,
                                     [&] { return script_->received.size() >= count; });
}

}  // namespace tallyfin
