#pragma once
// What one request may ask of the service, and who may ask it.

#include <chrono>
#include <cstddef>

#include "tools/service/ConnectionGuard.h"
#include "tools/service/RequestOrigin.h"

namespace service {

struct ServiceLimits {
  std::size_t maxBodyBytes = 16 * 1024 * 1024;  // 413 beyond it
  std::size_t maxParagraphs = 20000;            // 422 beyond it
  std::chrono::milliseconds timeLimit{60000};   // 503 when a run takes longer
  int maxRunning = 0;                           // runs at once (503 "busy" beyond it); 0: one per core
  std::chrono::seconds pdfTimeLimit{60};        // for LibreOffice's conversion
  int maxConnections = 64;                      // connections served at once, one worker thread each
  ConnectionLimits connections;                 // perAddress 0: twice maxConnections
  AccessRules access;                           // the names and origins it answers
};

}  // namespace service
