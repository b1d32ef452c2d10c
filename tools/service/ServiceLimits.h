#pragma once
// What one request may ask of the service.

#include <chrono>
#include <cstddef>

namespace service {

struct ServiceLimits {
  std::size_t maxBodyBytes = 16 * 1024 * 1024;  // 413 beyond it
  std::size_t maxParagraphs = 20000;            // 422 beyond it
  std::chrono::milliseconds timeLimit{60000};   // 503 when a run takes longer
  int maxRunning = 0;                           // runs at once (503 "busy" beyond it); 0: one per core
  std::chrono::seconds pdfTimeLimit{60};        // for LibreOffice's conversion
  int maxConnections = 64;                      // connections served at once, one worker thread each
};

}  // namespace service
