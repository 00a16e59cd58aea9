// Keeps the whole site in the cache so the game starts with the network off after one visit.
// The build writes the file list and a cache name made from the files' contents: a new build is a
// new service worker, which caches the new site and drops the old one.
const CACHE = '@CACHE_NAME@';
const FILES = ['./', @SITE_FILES@];

// Each file fetched afresh: from the browser's HTTP cache, a host that lets files be kept (max-age)
// would hand the new worker the old build's files.
self.addEventListener('install', (event) => {
  const fresh = FILES.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(fresh)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('wordwheel-') && n !== CACHE).map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The cached site first; anything else (or a file missing from the cache) from the network. With
// the network gone too, the answer is a plain 503 saying so, rather than a failed fetch.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(cached(event.request).then((hit) => hit || fetch(event.request).catch(() => unreachable(event.request))));
});

// A cache the browser cannot open (storage cleared or refused) is a miss, not a failure.
function cached(request) {
  return caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true })).catch(() => undefined);
}

function unreachable(request) {
  const file = new URL(request.url).pathname;
  return new Response(`${file} is not in Wordwheel's offline copy, and the network cannot be reached.\n`, {
    status: 503, statusText: 'Service Unavailable',
    headers: { 'Content-Type': 'text/plain; charset=utf-8', 'Cache-Control': 'no-store' },
  });
}
