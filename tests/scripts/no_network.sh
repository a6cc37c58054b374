#!/usr/bin/env bash
# ZOL never connects to the network: no source uses an FTP or HTTP client,
# a TCP socket, Qt's network access or libcurl.  The automation server's
# local socket (QLocalServer, QLocalSocket, for which Qt6::Network is
# linked) is the one socket allowed.
set -u
cd "$1" || exit 1
found=$(grep -rnE 'QNetworkAccessManager|QNetworkRequest|QTcpSocket|QTcpServer|QUdpSocket|QFtp|curl_easy|curl/curl\.h|<QtNetwork>' \
  --include='*.cpp' --include='*.h' --include='CMakeLists.txt' --include='*.cmake' \
  app core files windows macros platform compiler solver properties tables plot diagram reports \
  info units CMakeLists.txt cmake 2> /dev/null)
if [ -n "$found" ]; then
  echo "network use found:"
  echo "$found"
  exit 1
fi
exit 0
