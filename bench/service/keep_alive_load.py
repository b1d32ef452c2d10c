#!/usr/bin/python3
"""The service under clients that keep their connections open, against the same load with a new
connection per request: CLIENTS threads each send REQUESTS requests to a running service
(GET /health by default, or POST /format of a bundled example with --format). Prints, for both
ways, the throughput, the slowest request and any request not answered.

python3 keep_alive_load.py --url http://127.0.0.1:8080 [--clients 32] [--requests 200] [--format]
(start the service first: quorin-format serve --listen 127.0.0.1:8080)
"""

import argparse
import http.client
import pathlib
import threading
import time
import urllib.parse
import uuid

EXAMPLE = pathlib.Path(__file__).resolve().parents[2] / "examples" / "civil-judgment.txt"


def form(text):
    boundary = uuid.uuid4().hex
    body = (f"--{boundary}\r\nContent-Disposition: form-data; name=\"file\"; filename=\"j.txt\"\r\n\r\n").encode()
    body += text + (f"\r\n--{boundary}\r\nContent-Disposition: form-data; name=\"output\"\r\n\r\ndump\r\n"
                    f"--{boundary}--\r\n").encode()
    return body, {"Content-Type": f"multipart/form-data; boundary={boundary}"}


def client(host, port, requests, keep_alive, upload, latencies, failures):
    connection = None
    for _ in range(requests):
        start = time.perf_counter()
        try:
            if connection is None:
                connection = http.client.HTTPConnection(host, port, timeout=30)
            if upload:
                connection.request("POST", "/format", body=upload[0], headers=upload[1])
            else:
                connection.request("GET", "/health")
            answer = connection.getresponse()
            answer.read()
            if answer.status not in (200, 503):
                failures.append(answer.status)
        except OSError as error:
            failures.append(str(error))
            connection = None
        latencies.append(time.perf_counter() - start)
        if not keep_alive and connection is not None:
            connection.close()
            connection = None


def load(url, clients, requests, keep_alive, upload):
    parsed = urllib.parse.urlparse(url)
    latencies, failures = [], []
    threads = [threading.Thread(target=client, args=(parsed.hostname, parsed.port, requests, keep_alive, upload,
                                                     latencies, failures)) for _ in range(clients)]
    start = time.perf_counter()
    for thread in threads:
        thread.start()
    for thread in threads:
        thread.join()
    elapsed = time.perf_counter() - start
    return len(latencies) / elapsed, max(latencies), failures


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--url", default="http://127.0.0.1:8080")
    parser.add_argument("--clients", type=int, default=32)
    parser.add_argument("--requests", type=int, default=200)
    parser.add_argument("--format", action="store_true", help="POST /format of the bundled example")
    arguments = parser.parse_args()
    upload = form(EXAMPLE.read_bytes()) if arguments.format else None
    for keep_alive in (True, False):
        rate, slowest, failures = load(arguments.url, arguments.clients, arguments.requests, keep_alive, upload)
        name = "keep-alive" if keep_alive else "a connection per request"
        print(f"{arguments.clients} clients, {name:24} {rate:8.0f} requests/s, slowest {slowest * 1000:7.1f} ms, "
              f"{len(failures)} not answered")


if __name__ == "__main__":
    main()
